// View navigation: with no menu row open, a left click on the bottom strip turns the view
// sideways, one on the right strip tilts the star chart, and one anywhere else in the sky
// brings the clicked point to the middle of the view. Only the view fields of the state
// record (chart_ra, chart_dec, view_azimuth) and, for a sky click, the pointer change.
//
// Called by the main loop's input wait, which then recomputes and redraws.
//
// The click side reads the screen as the projection draws it, an azimuthal equidistant
// picture: a pixel's distance from the centre times the scale is the clicked point's angle
// from the view centre. Star charts: centre (320, 200), 28 units a pixel; planispheres:
// centre (320, 385), 45 units a pixel (the projection draws the horizon at y 384; the
// original's click side uses 385).
// Every result angle is brought into 0..65535 by a floor modulo, and every sum is formed in
// 64 bits, so angles anywhere in the 32-bit range move as they would in 0..65535.
#pragma once

#include <cstdint>

// Bottom strip (y above 385), both families: view_azimuth (planispheres) or chart_ra (star
// charts) moves by (x - 320) * 45 or (x - 320) * 28 units: up to 79 or 49 degrees, a click
// right of the middle raising it. The pointer stays.
void turn_view(int16_t x, int16_t y);

// Right strip (x above 625), star charts only: chart_dec - (y - 200) * 28, held to
// -16384..16384 (a result above 16383 is 16384, one below -16383 is -16384). A click above
// the middle raises the declination.
void tilt_view(int16_t x, int16_t y);

// Anywhere else in the sky: the clicked point's direction, inverted from the screen with the
// fixed-point functions (sky/trig.h), becomes the new view centre. Star charts: chart_ra and
// chart_dec of the clicked point, the pointer moved to (320, 200). Planispheres:
// view_azimuth turned to the clicked point, which now lies on the centre line, and the
// pointer moved onto it at (320, e / 45 + 385), e its angle from the view's horizontal plane.
void recentre_view(int16_t x, int16_t y);
