// The bodies' names (see sky/body_names.h).
#include "sky/body_names.h"

#include <cctype>

// Finds a body's number by comparing a name, case ignored, with the Sun's and then with this
// table, whose order must follow Body.
const char* const BODY_NAMES[BODY_COUNT] = {"Moon", "Mercury", "Venus",
                                            "Mars", "Jupiter", "Saturn"};

namespace {

bool same_name(const char* a, const char* b) {
  for (; *a != 0 && *b != 0; a++, b++)
    if (std::tolower(static_cast<unsigned char>(*a)) !=
        std::tolower(static_cast<unsigned char>(*b)))
      return false;
  // A prefix is no match: "Mar" against "Mars" leaves the loop without a mismatch, but b still has
  // its "s".
  return *a == 0 && *b == 0;
}

}  // namespace

int body_by_name(const char* name) {
  if (name == nullptr) return LOOKUP_NONE;
  if (same_name(name, SUN_NAME)) return LOOKUP_SUN;
  for (int b = 0; b < BODY_COUNT; b++)
    if (same_name(name, BODY_NAMES[b])) return b;
  return LOOKUP_NONE;
}
