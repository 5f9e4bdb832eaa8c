// The star position cache as CSV rows, for the host's --positions and the script's
// `positions FILE` (see platform/program.h). Only reads: the host may call it from inside a
// mouse query.
#include <cstdio>

#include "data/star_catalog.h"
#include "data/star_names.h"
#include "platform/program.h"
#include "sky/body_names.h"
#include "sky/sky_globals.h"

namespace {

// Longest row: four numbers of up to 6 bytes, five commas, a newline, and the two texts
// quoted with every byte doubled at the most.
constexpr int NUMBER_BYTES = 6;
constexpr int ROW_MAX =
    4 * NUMBER_BYTES + 6 + 2 * (STAR_PROPER_NAME_MAX + 1) + 2 * (STAR_DESIGNATION_MAX + 1);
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

// Appends a whole row to out at *length, or nothing where it does not fit with the
// terminating 0. False when it did not fit.
bool put_row(const char* row, int n, char* out, int size, int* length) {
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
  for (int32_t star = 0; star < star_cache_count && star <= STAR_COUNT; ++star) {
    if (star_x[star] >= HIDDEN_X_LIMIT) continue;
    char row[ROW_MAX + 1];
    int n = std::snprintf(row, sizeof row, "%d,%d,%d,%d,", static_cast<int>(star),
                          static_cast<int>(STAR_HR[star]), static_cast<int>(star_x[star]),
                          static_cast<int>(star_y[star]));
    put_field(STAR_NAMES[star].proper, row, &n);
    row[n++] = ',';
    put_field(STAR_NAMES[star].designation, row, &n);
    row[n++] = '\n';
    row[n] = 0;
    if (!put_row(row, n, out, size, &length)) return length;  // only whole rows
  }
  // The modern sky's Moon and planets after the Sun: numbered on from it, HR 0, the English
  // name and no designation.
  for (int32_t b = 0; b < BODY_COUNT; ++b) {
    if (body_x[b] >= HIDDEN_X_LIMIT) continue;
    char row[ROW_MAX + 1];
    const int n =
        std::snprintf(row, sizeof row, "%d,0,%d,%d,%s,\n", static_cast<int>(STAR_COUNT + 1 + b),
                      static_cast<int>(body_x[b]), static_cast<int>(body_y[b]), BODY_NAMES[b]);
    if (!put_row(row, n, out, size, &length)) return length;
  }
  return length;
}
