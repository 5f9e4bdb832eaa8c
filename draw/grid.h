// The coordinate grid of right ascension and declination as dotted dark-blue lines: 17 circles
// of declination and 24 hour circles between them.
//
// Called by the screen composition first among the sky layers, only when FLAG_GRID is set,
// after the graticule pass has filled the grid cache for the same frame.
#pragma once

// Draws the grid from grid_x, grid_y and grid_vis (sky/sky_globals.h) on the drawing page.
// A segment joins two neighbouring points when the sum of their visibility codes is above 0
// (at least one end on the screen and neither end GRID_FAR) and neither end lies at
// OFF_CHART_Y, where the projection puts the points it culls: those carry no place on the sky.
// Segments are drawn by the graphics kit, dotted (style AAAAh) in colour 1, from the first
// point to the second, clipped to the screen:
//   each row, declination +80 down to -80: a closed ring of 24 segments, the one from
//   column 23 to column 0 first, then 0 to 1, ... 22 to 23
//   each column, 0h to 23h: 16 segments from row 0 down to row 16; no line reaches the poles.
void draw_grid();
