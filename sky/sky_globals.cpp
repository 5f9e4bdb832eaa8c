// Definitions of the engine's global state (see sky/sky_globals.h).
#include "sky/sky_globals.h"

ViewRotation view_rotation;
ViewVector view_vector;
int16_t last_view_x;
