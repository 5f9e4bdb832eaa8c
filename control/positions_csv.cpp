// The star position cache as CSV rows, for the host's --positions and the script's
// `positions FILE` (see platform/program.h). Only reads: the host may call it from inside a
// mouse query.
#include <cstdio>

#include "data/star_catalog.h"
#include "platform/program.h"
#include "sky/sky_globals.h"

int program_positions_csv(char* out, int size) {
  if (size <= 0) return 0;
  out[0] = 0;
  int length = 0;
  for (int32_t star = 0; star < star_cache_count && star <= STAR_COUNT; ++star) {
    if (star_x[star] >= HIDDEN_X_LIMIT) continue;
    char row[64];
    const int n = std::snprintf(row, sizeof row, "%d,%d,%d,%d\n", static_cast<int>(star),
                                static_cast<int>(STAR_HR[star]), static_cast<int>(star_x[star]),
                                static_cast<int>(star_y[star]));
    if (length + n >= size) break;  // only whole rows, and room for the terminating 0
    for (int i = 0; i <= n; ++i) out[length + i] = row[i];
    length += n;
  }
  return length;
}
