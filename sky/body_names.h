// The English names of the Sun, the Moon and the planets, and the lookup of a body by name
// (for the read-out, the positions list and the program's options that name a body).
#pragma once

#include "sky/bodies.h"

extern const char* const BODY_NAMES[BODY_COUNT];  // "Moon", "Mercury", ... by Body
constexpr const char* SUN_NAME = "Sun";

// A name looked up without regard to case ("jupiter", "Jupiter", "JUPITER").
enum BodyLookup { LOOKUP_NONE = -2, LOOKUP_SUN = -1 };  // otherwise a Body 0..BODY_COUNT - 1
int body_by_name(const char* name);
