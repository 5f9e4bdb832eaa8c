// Reading of the Bright Star Catalogue (see tools/catalog/bright_star_source.h).
#include "tools/catalog/bright_star_source.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "data/catalog_format.h"
#include "tools/catalog/measure.h"

namespace {

// The number in columns first..last of a source line: 0 when blank, else a finite decimal
// number that fills the field but for its blanks. Anything else stops the tool.
double number(const SourceLine& at, size_t first, size_t last) {
  std::string t = trim(field(at.text, first, last));
  // Blank and beyond-the-end fields both arrive here as an empty string, so a caller that must
  // tell a blank from a real 0 has to test the text itself, as read_bsc does for V.
  if (t.empty()) return 0.0;
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  // strtod stops at the first character it cannot use, so "12 5" ends after the 12 and is refused;
  // it also accepts "nan" and "inf" whole, which only the finiteness test catches.
  if (end != t.c_str() + t.size() || !std::isfinite(v)) {
    std::fprintf(stderr, "%s: %s line %d: bytes %zu-%zu are not a number\n", TOOL_NAME, at.path.c_str(), at.number,
                 first, last);
    std::exit(1);
  }
  return v;
}

// Right ascension h m s and declination sign d m s from the columns given, in radians.
void read_place(const SourceLine& at, size_t ra, size_t dec, double* ra_out, double* dec_out) {
  double h = number(at, ra, ra + 1), m = number(at, ra + 2, ra + 3), s = number(at, ra + 4, ra + 7);
  // The sign has its own column and multiplies the whole sum: for -00 30 00 the degrees are 0 and
  // could not carry it.
  double sign = field(at.text, dec, dec) == "-" ? -1.0 : 1.0;
  double d = number(at, dec + 1, dec + 2), dm = number(at, dec + 3, dec + 4), ds = number(at, dec + 5, dec + 6);
  *ra_out = (h + m / 60.0 + s / 3600.0) * 15.0 * 3600.0 * ARCSEC_TO_RAD;
  *dec_out = sign * (d + dm / 60.0 + ds / 3600.0) * 3600.0 * ARCSEC_TO_RAD;
}

}  // namespace

bool read_line(std::istream& in, SourceLine* at) {
  at->text.clear();
  // Kept as int_type so that a byte of 0xFF stays distinct from the end of the file.
  std::istream::int_type c;
  while ((c = in.get()) != std::istream::traits_type::eof() && c != '\n') {
    if (at->text.size() == LINE_MAX_BYTES) {
      // The count goes up only once a line is complete, hence the + 1 for the line being read.
      std::fprintf(stderr, "%s: %s line %d is longer than %zu bytes\n", TOOL_NAME, at->path.c_str(), at->number + 1,
                   LINE_MAX_BYTES);
      std::exit(1);
    }
    at->text.push_back(static_cast<char>(c));
  }
  // A last line without a newline is still returned; an empty line inside the file ended on a
  // newline, so it does not end the reading.
  if (c == std::istream::traits_type::eof() && at->text.empty()) return false;
  at->number++;
  return true;
}

std::string field(const std::string& line, size_t first, size_t last) {
  // first must be at least 1. For a line of 105 bytes, columns 103..107 give the 3 bytes that
  // exist.
  if (line.size() < first) return "";
  return line.substr(first - 1, std::min(last, line.size()) - first + 1);
}

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

std::vector<BscStar> read_bsc(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read %s\n", TOOL_NAME, path.c_str());
    std::exit(1);
  }
  std::vector<BscStar> stars;
  SourceLine at;
  at.path = path;
  while (read_line(in, &at)) {
    const std::string& l = at.text;
    // Tested before any number is parsed, since number() would turn a blank V into a star of
    // magnitude 0.00.
    if (trim(field(l, 103, 107)).empty() || trim(field(l, 76, 77)).empty()) continue;
    BscStar s;
    s.hr = static_cast<int>(number(at, 1, 4));
    s.name = trim(field(l, 5, 14));
    s.hd = static_cast<int>(number(at, 26, 31));
    s.variable = trim(field(l, 52, 60));
    s.sptype = trim(field(l, 128, 147));
    // Rounded, not cut: 1.15 * 100.0 falls just below 115 in a double.
    s.v100 = static_cast<int>(std::lround(number(at, 103, 107) * 100.0));
    read_place(at, 61, 69, &s.ra1900, &s.dec1900);
    read_place(at, 76, 84, &s.ra2000, &s.dec2000);
    s.pmra = number(at, 149, 154);
    s.pmde = number(at, 155, 160);
    s.parallax = number(at, 162, 166);
    s.rv = number(at, 167, 170);
    stars.push_back(s);
  }
  return stars;
}

int spectral_class(const std::string& sp) {
  size_t i = 0;
  while (i < sp.size() && std::islower(static_cast<unsigned char>(sp[i]))) i++;
  // Reached by an empty type or one all in lower case; "gK0" stops at index 1 and gives K.
  if (i >= sp.size()) return SPECTRAL_OTHER;
  switch (sp[i]) {
    case 'O': return SPECTRAL_O;
    case 'B': return SPECTRAL_B;
    case 'A': return SPECTRAL_A;
    case 'F': return SPECTRAL_F;
    case 'G': return SPECTRAL_G;
    case 'K': return SPECTRAL_K;
    case 'M': return SPECTRAL_M;
    default: return SPECTRAL_OTHER;
  }
}
