// The star position cache as CSV rows, for the host's --positions and the script's
// `positions FILE` (see platform/program.h): one row a star or the Sun, put by put_row, which
// any other kind of row the export comes to hold is put by too. Only reads: the host may call it
// from inside a mouse query.
#include <cstdio>

#include "control/drawn_stars.h"
#include "data/star_catalog.h"
#include "data/star_names.h"
#include "platform/program.h"
#include "sky/body_names.h"
#include "sky/sky_globals.h"

namespace {

// One row of the export: a star of the catalog or the Sun, by its cache entry, or a body.
struct PositionRow {
  int32_t star;             // the star number 0..SUN_STAR; a body's STAR_COUNT + 1 + its number
  int32_t hr;               // its Bright Star Catalogue number; 0 for the Sun and the bodies
  int32_t x, y;             // its place on the screen, as the star position cache holds it
  const char* name;         // the IAU proper name, UTF-8; "" where there is none
  const char* designation;  // the Bayer or Flamsteed designation, UTF-8; "" where there is none
  bool drawn;               // the picture shows it (control/drawn_stars.h)
};

// Longest row: four numbers of up to 6 bytes, six commas, the drawn digit, a newline, and the
// two texts quoted with every byte doubled at the most.
constexpr int NUMBER_BYTES = 6;
constexpr int ROW_MAX =
    4 * NUMBER_BYTES + 8 + 2 * (STAR_PROPER_NAME_MAX + 1) + 2 * (STAR_DESIGNATION_MAX + 1);
static_assert(ROW_MAX <= POSITIONS_CSV_ROW_MAX,
              "a row of the position export does not fit its bound");

// Appends text to row at *n as one CSV field: as it stands, or in double quotes with its
// quotes doubled where it holds a comma, a quote or a line break.
void put_field(const char* text, char* row, int* n) {
  bool quoted = false;
  for (const char* c = text; *c != 0; ++c)
    quoted |= *c == ',' || *c == '"' || *c == '\n' || *c == '\r';
  if (quoted) row[(*n)++] = '"';
  for (const char* c = text; *c != 0; ++c) {
    if (*c == '"') row[(*n)++] = '"';
    row[(*n)++] = *c;
  }
  if (quoted) row[(*n)++] = '"';
}

// Appends the row to out (of size bytes) at *length, when it fits whole with the terminating
// 0; returns false when it does not.
bool put_row(const PositionRow& r, char* out, int size, int* length) {
  char row[ROW_MAX + 1];
  int n = std::snprintf(row, sizeof row, "%d,%d,%d,%d,", static_cast<int>(r.star),
                        static_cast<int>(r.hr), static_cast<int>(r.x), static_cast<int>(r.y));
  put_field(r.name, row, &n);
  row[n++] = ',';
  put_field(r.designation, row, &n);
  row[n++] = ',';
  row[n++] = r.drawn ? '1' : '0';
  row[n++] = '\n';
  row[n] = 0;
  if (*length + n >= size) return false;
  for (int i = 0; i <= n; ++i) out[*length + i] = row[i];
  *length += n;
  return true;
}

}  // namespace

int program_positions_csv(char* out, int size) {
  if (size <= 0) return 0;
  out[0] = 0;
  int length = 0;
  int32_t w = FIRST_STAR_WORD;  // the catalog record of star, for its header word
  for (int32_t star = 0; star < star_cache_count && star <= SUN_STAR;
       w += catalog_record_length(STAR_CATALOG[w]), ++star) {
    if (star_x[star] >= HIDDEN_X_LIMIT) continue;
    const PositionRow r = {star,
                           STAR_HR[star],
                           star_x[star],
                           star_y[star],
                           STAR_NAMES[star].proper,
                           STAR_NAMES[star].designation,
                           star == SUN_STAR ? sun_shown() : star_shown(STAR_CATALOG[w], star)};
    if (!put_row(r, out, size, &length)) return length;  // only whole rows
  }
  // The modern sky's Moon and planets after the Sun: numbered on from it, HR 0, the English
  // name and no designation.
  for (int32_t b = 0; b < BODY_COUNT; ++b) {
    if (body_x[b] >= HIDDEN_X_LIMIT) continue;
    const PositionRow r = {STAR_COUNT + 1 + b, 0,  body_x[b],    body_y[b],
                           BODY_NAMES[b],      "", body_shown(b)};
    if (!put_row(r, out, size, &length)) break;  // only whole rows
  }
  return length;
}
