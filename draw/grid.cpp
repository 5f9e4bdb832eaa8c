// draw_grid: rings of declination and hour circles from the grid cache.
#include "draw/grid.h"

#include "data/sky_tables.h"
#include "platform/glio.h"
#include "sky/projection.h"
#include "sky/sky_globals.h"

constexpr int16_t GRID_COLOUR = PALETTE_DARK_BLUE;
constexpr uint16_t GRID_STYLE = 0xAAAA;  // every other pixel

// The segment from grid point a to grid point b, when the rule above lets it be drawn.
static void grid_segment(int32_t a, int32_t b) {
  if (grid_vis[a] + grid_vis[b] <= 0) return;
  // A point the projection culled is not on the sky: a line toward it would run to the
  // screen's top-left corner, far above the picture.
  if (grid_y[a] == OFF_CHART_Y || grid_y[b] == OFF_CHART_Y) return;
  glio_line(grid_x[a], grid_y[a], grid_x[b], grid_y[b], GRID_COLOUR, GLIO_SHAPE_LINE,
            GLIO_SWITCH_STYLE, GRID_STYLE);
}

void draw_grid() {
  for (int32_t row = 0; row < GRID_ROWS; ++row) {
    int32_t previous = row * GRID_COLUMNS + GRID_COLUMNS - 1;
    for (int32_t column = 0; column < GRID_COLUMNS; ++column) {
      int32_t k = row * GRID_COLUMNS + column;
      grid_segment(previous, k);
      previous = k;
    }
  }
  for (int32_t column = 0; column < GRID_COLUMNS; ++column)
    for (int32_t row = 1; row < GRID_ROWS; ++row)
      grid_segment((row - 1) * GRID_COLUMNS + column, row * GRID_COLUMNS + column);
}
