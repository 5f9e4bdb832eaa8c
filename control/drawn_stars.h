// Which entries of the star position cache, and which bodies, the last picture shows: the rule
// draw_stars draws by (draw/stars.h), with the sky shade and the display flags of that picture.
//
// Read by the pointer read-out, which names only what is drawn, and by the position export's
// `drawn` column (control/positions_csv.cpp); both only read.
#pragma once

#include <cstdint>

// Whether the last picture shows star 0..SUN_STAR - 1 as a dot; header is its catalog header
// word (the walk over the catalog that numbers the stars has it at hand).
bool star_shown(int16_t header, int32_t star);

// Whether the last picture shows the Sun's disc (the star position cache must hold the Sun).
bool sun_shown();

// Whether the last picture shows body 0..BODY_COUNT - 1 (sky/body_places.h): the Moon's disc
// or a planet's dot, by the rule draw_bodies draws by (draw/bodies.h).
bool body_shown(int32_t body);
