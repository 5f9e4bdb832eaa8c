// The read-out as text (see platform/host/text/readout_text.h).
#include "platform/host/text/readout_text.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* MINUS = "\xE2\x88\x92";  // U+2212, the minus sign
constexpr long TENTHS_OF_A_MINUTE_A_DAY = 24 * 60 * 10;
constexpr long TENTHS_OF_A_DEGREE_A_TURN = 3600;
constexpr double DEGREES_PER_HOUR = 15.0;

// Appends printf-formatted text at *n, held within size (the text is cut at the end).
void put(char* out, int size, int* n, const char* format, ...) {
  if (*n >= size - 1) return;
  va_list args;
  va_start(args, format);
  const int k = std::vsnprintf(out + *n, static_cast<size_t>(size - *n), format, args);
  va_end(args);
  if (k > 0) *n = *n + k < size - 1 ? *n + k : size - 1;
}

const char* sign_of(double v) { return v < 0.0 ? MINUS : "+"; }

}  // namespace

// The program's name as its title line shows it.
const char* host_title_name(ProgramSky sky) {
  if (sky != SKY_MODERN) return "ORB";
  return program_bodies_out_of_range()
             ? "ORB \u2014 modern sky, no Moon or planets before \u22122000 or after 3000"
             : "ORB \u2014 modern sky";
}

bool host_title(const char* name, const char* recording, const char* line, char shown[TITLE_MAX]) {
  char gif[quote_room(QUOTE_PATH_BYTES) + 16] = "";
  if (recording != nullptr) {
    char quoted[quote_room(QUOTE_PATH_BYTES)];
    std::snprintf(gif, sizeof gif, " (recording %s)",
                  message_quote(recording, QUOTE_PATH_BYTES, quoted, sizeof quoted));
  }
  char title[TITLE_MAX];
  std::snprintf(title, sizeof title, "%s%s%s%s", name, gif, line[0] != 0 ? TITLE_SEPARATOR : "",
                line);
  if (std::strcmp(title, shown) == 0) return false;
  std::snprintf(shown, TITLE_MAX, "%s", title);
  return true;
}

int readout_text(const PointerReadout& r, const char* separator, char* out, int size) {
  if (size <= 0) return 0;
  out[0] = 0;
  if (!r.on_sky) return 0;
  int n = 0;
  if (r.star != READOUT_NO_STAR) {
    if (r.name[0] != 0) put(out, size, &n, "%s, ", r.name);
    if (r.designation[0] != 0) put(out, size, &n, "%s, ", r.designation);
    if (r.hr != 0) put(out, size, &n, "HR %d, ", static_cast<int>(r.hr));
    const int v = std::abs(static_cast<int>(r.v_centi));
    if (r.v_tenths) {
      const int tenths = (v + 5) / 10;
      put(out, size, &n, "mag %s%d.%d", r.v_centi < 0 && tenths > 0 ? MINUS : "", tenths / 10,
          tenths % 10);
    } else {
      put(out, size, &n, "mag %s%d.%02d", r.v_centi < 0 ? MINUS : "", v / 100, v % 100);
    }
    put(out, size, &n, "%s", separator);
  }
  // R.A. in hours and tenths of a minute of time, Dec. in degrees and minutes of arc, each
  // rounded as a whole so that 59.96 minutes carry into the next hour.
  const long ra = std::lround(r.ra_deg / DEGREES_PER_HOUR * 600.0) % TENTHS_OF_A_MINUTE_A_DAY;
  const long dec = std::lround(std::fabs(r.dec_deg) * 60.0);
  put(out, size, &n, "R.A. %ldh %02ld.%ldm, Dec. %s%ld° %02ld′ (equinox %s%d)", ra / 600,
      ra % 600 / 10, ra % 10, sign_of(r.dec_deg), dec / 60, dec % 60, r.equinox < 0 ? MINUS : "",
      std::abs(static_cast<int>(r.equinox)));
  if (r.horizontal) {
    const long alt = std::lround(std::fabs(r.altitude_deg) * 10.0);
    const long az = std::lround(r.azimuth_deg * 10.0) % TENTHS_OF_A_DEGREE_A_TURN;
    put(out, size, &n, "%sAlt. %s%ld.%ld°, Az. %ld.%ld°", separator, sign_of(r.altitude_deg),
        alt / 10, alt % 10, az / 10, az % 10);
  }
  return n;
}
