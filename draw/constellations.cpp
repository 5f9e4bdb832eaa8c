// draw_constellations: the line list walked with a pen over the star position cache.
#include "draw/constellations.h"

#include "data/constellation_lines.h"
#include "data/sky_tables.h"
#include "platform/glio.h"
#include "sky/sky_globals.h"

// Joins runs of star numbers into dotted polylines, using places that star_x and star_y must
// already hold.
constexpr int16_t LINE_COLOUR = PALETTE_GREY_VIOLET;
constexpr uint16_t LINE_STYLE = 0xAAAA;  // every other pixel

void draw_line_list(const int16_t* list, int32_t words) {
  int32_t end = words < LINE_LIST_MAX_WORDS ? words : LINE_LIST_MAX_WORDS;
  bool pen_down = false;
  int16_t pen_x = 0, pen_y = 0;
  for (int32_t i = 0; i < end && list[i] != LINE_LIST_END; ++i) {
    int16_t v = list[i];
    // The sign is tested first, so a negative word never indexes star_x.
    if (v < 0 || star_x[v] >= HIDDEN_X_LIMIT) {
      pen_down = false;
      continue;
    }
    int16_t x = star_x[v], y = star_y[v];
    // A run 3, 7, 9 of visible stars gives two segments, 3 to 7 and 7 to 9; its first star only
    // places the pen.
    if (pen_down)
      glio_line(pen_x, pen_y, x, y, LINE_COLOUR, GLIO_SHAPE_LINE, GLIO_SWITCH_STYLE, LINE_STYLE);
    pen_down = true;
    pen_x = x;
    pen_y = y;
  }
}

void draw_constellations() { draw_line_list(CONSTELLATION_LINES, CONSTELLATION_LINE_WORDS); }
