// The graticule pass: the screen places of the 17 x 24 points of the equatorial grid
// (declination +80 to -80 degrees in steps of 10, right ascension every 15 degrees) into the
// grid cache (sky/sky_globals.h), read by the grid drawing.
//
// Called by the main loop right after the sky pass of the same frame, and only while the grid
// is shown: it reuses the hour, pole and azimuth turns that the sky pass set.
#pragma once

#include <cstdint>

// mode: the display mode 0..3. Switches the ecliptic turn off (grid points are already
// equatorial), runs its own zone test on the 32 test points taken as equatorial directions
// (the graticule bounds of sky/zone_culling.h), then projects every grid point of a visible
// zone with the mode's culling.
// Effects: grid_x, grid_y, grid_vis written for all GRID_POINTS points: GRID_NOT_PROJECTED
// for both coordinates of a point of a hidden zone; grid_vis GRID_ON_SCREEN inside
// 0..639 x 0..399, else GRID_FAR when x is beyond 999 (every point not projected), else
// GRID_OFF_SCREEN (a culled point has x 0, y OFF_CHART_Y). Also overwrites zone_flags,
// view_vector and last_view_x: read the Sun's last_view_x before this pass.
void graticule_pass(int16_t mode);
