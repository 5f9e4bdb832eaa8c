// Decimal whole numbers of the command line and the mouse script.
#include "platform/host/text/decimal.h"

bool read_decimal(const char* s, int32_t lo, int32_t hi, int32_t* out) {
  int64_t v = 0;
  if (*s == '\0') return false;
  for (; *s; s++) {
    if (*s < '0' || *s > '9') return false;
    v = v * 10 + (*s - '0');
    if (v > hi) return false;  // stops before v can grow past the 64-bit range
  }
  if (v < lo) return false;
  *out = static_cast<int32_t>(v);
  return true;
}
