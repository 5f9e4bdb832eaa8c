// The layout of a typed entry (platform/typed_entry.h): its kinds and its text. Types and
// constants only, for the machine's operations (platform/typed_entry.h), the hosts' side of
// them (platform/machine_io.h) and the hosts' event queue and script alike.
#pragma once

#include <cstdint>

enum EntryKind : uint8_t {
  ENTRY_NONE,       // nothing waits
  ENTRY_DATE_TIME,  // the date-time text in the command line's form, "2026 12 20 21 0"
  ENTRY_LATITUDE,   // the observer's latitude in degrees, "52.5", "-33"
  ENTRY_NAME,       // a star's or a body's name to go to, UTF-8: "Vega", "alpha Lyr"
  ENTRY_LANGUAGE,   // the screens' language: "en" or "ja"
  ENTRY_KINDS
};

constexpr int ENTRY_TEXT_MAX = 64;  // bytes of an entry's text with its terminating 0; the host
                                    // cuts a longer one to its first 63 bytes

struct TypedEntry {
  EntryKind kind;             // ENTRY_NONE when nothing waits
  char text[ENTRY_TEXT_MAX];  // 0-terminated
};
