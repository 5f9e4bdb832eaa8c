// The data the program carries, counted from its tables, with their sources and licences,
// for the host's --version (see platform/program.h).
#include <cstdio>

#include "data/constellation_lines.h"
#include "data/constellation_names.h"
#include "data/star_catalog.h"
#include "data/star_names.h"
#include "platform/program.h"

namespace {

// Stars of the catalog that carry an IAU proper name (the Sun's "Sun" apart).
int proper_name_count() {
  int n = 0;
  for (int i = 0; i < STAR_COUNT; ++i) n += STAR_NAMES[i].proper[0] != '\0';
  return n;
}

}  // namespace

int program_data_credits(char* out, int size) {
  int n = std::snprintf(
      out, static_cast<size_t>(size),
      "  stars       %d and the Sun, from the Yale Bright Star Catalogue, 5th revised\n"
      "              edition (Hoffleit and Warren 1991); public domain\n"
      "  figures     %d constellation figures of KStars, the KDE desktop planetarium\n"
      "              (Jason Harris and contributors); GNU GPL version 2\n"
      "  names       %d proper names of the IAU Catalog of Star Names (IAU Working\n"
      "              Group on Star Names, WGSN); CC BY 4.0\n"
      "              and the names and abbreviations of the %d constellations of\n"
      "              the International Astronomical Union; free to use\n"
      "  theories    the modern sky's planets from the tables of Simon et al. 1994\n"
      "              (Astronomy and Astrophysics 282, 663), its Moon from ELP 2000-82 as\n"
      "              truncated by Meeus (Astronomical Algorithms, 1998), the Earth's orbit\n"
      "              beyond -2000..3000 from Berger 1978 (J. Atmospheric Sciences 35)\n",
      static_cast<int>(STAR_COUNT), static_cast<int>(CONSTELLATION_FIGURE_COUNT),
      proper_name_count(), static_cast<int>(CONSTELLATION_COUNT));
  if (n < 0) n = 0;
  return n < size ? n : size - 1;
}
