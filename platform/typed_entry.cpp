// Typed entries: the one slot the host fills and the program empties (see
// platform/typed_entry.h).
#include "platform/typed_entry.h"

#include <cstring>

#include "platform/machine_io.h"

static TypedEntry typed_entry;  // the entry handed over and not yet taken; kind ENTRY_NONE for none

void entry_reset() { typed_entry = TypedEntry{}; }

bool entry_waiting() { return typed_entry.kind != ENTRY_NONE; }

bool entry_take(TypedEntry* out) {
  *out = typed_entry;
  typed_entry.kind = ENTRY_NONE;
  typed_entry.text[0] = 0;
  return out->kind != ENTRY_NONE;
}

void machine_host_entry(EntryKind kind, const char* text) {
  if (kind <= ENTRY_NONE || kind >= ENTRY_KINDS) return;
  typed_entry.kind = kind;
  size_t n = std::strlen(text);
  if (n > ENTRY_TEXT_MAX - 1) n = ENTRY_TEXT_MAX - 1;
  std::memcpy(typed_entry.text, text, n);
  typed_entry.text[n] = 0;
}
