// Projection of a sky position to a pixel of the 640 x 400 screen: the view rotation, the
// visible-side test, and an azimuthal equidistant projection centred on +Z of the view frame
// (screen distance from the centre proportional to the angle from +Z).
#pragma once

#include <cstdint>

#include "sky/angle.h"
#include "sky/rotation.h"  // the projection flags
#include "sky/sky_globals.h"

// Screen scales (binary-angle units a pixel) and centres of the two families. The view
// navigation turns clicks back into directions with the same scales.
constexpr int16_t CHART_SCALE = 28;      // 0.1538 degrees a pixel
constexpr int16_t CHART_CENTRE_X = 320;  // the chart centre on the screen
constexpr int16_t CHART_CENTRE_Y = 200;
constexpr int16_t PLANISPHERE_SCALE = 45;      // 0.2472 degrees a pixel
constexpr int16_t PLANISPHERE_CENTRE_X = 320;  // the horizon point of the view azimuth
constexpr int16_t PLANISPHERE_CENTRE_Y = 384;

// y of a culled point, and of a point more than 30000 units (164.8 degrees) from the centre.
constexpr int16_t OFF_CHART_Y = -1000;

// Projects (lon, lat), binary angles in the frame that view_rotation expects (the catalog
// frame while the ecliptic turn is on, the equatorial frame while it is off).
// Returns the screen x as a signed 16-bit value and stores the screen y through y_out; both may
// lie far outside the screen. A culled point gives x = 0, y = OFF_CHART_Y.
// Side effects: overwrites view_vector and last_view_x (the view vector's X, culled or not).
// Star charts: centre (+Z) at (320, 200), north (+X) up, east (-Y) left, 28 units a pixel.
// Planispheres: the horizon point at the view azimuth at (320, 384), zenith at (320, 20),
// 45 units a pixel.
int16_t project_to_screen(bangle_t lon, bangle_t lat, int16_t flags, int16_t* y_out);

// The same projection for a direction given as a vector of unit values in the input frame
// (rotate_vector_to_view, sky/rotation.h): the modern sky pass's stars and Sun.
int16_t project_vector_to_screen(ViewVector d, int16_t flags, int16_t* y_out);
