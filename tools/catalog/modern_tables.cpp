// The tables of the modern sky (see tools/catalog/modern_tables.h).
#include "tools/catalog/modern_tables.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "data/modern_sky.h"
#include "sky/modern_sky.h"
#include "tools/catalog/measure.h"
#include "tools/catalog/space_motion.h"
#include "tools/catalog/write_file.h"

namespace {

// Bounds of the check, arcseconds: the interpolated precession within a tenth of an arcsecond
// of eraLtpb (a star-chart pixel is 554", a planisphere pixel 890"), and the places within a
// twentieth of an arcsecond of eraStarpm (the same arithmetic from numbers kept as floats).
constexpr double PRECESSION_BOUND_ARCSEC = 0.1;
constexpr double PLACE_BOUND_ARCSEC = 0.05;
constexpr double PLACE_STEP_YEARS = 500;  // years between the checked places

constexpr double ARCSEC_PER_RADIAN = ARCMIN_PER_RADIAN * 60.0;

std::string number17(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.17g", v);
  return b;
}

// A float as a literal that reads back to it exactly.
std::string number(float v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.8ef", static_cast<double>(v));  // 9 digits
  return b;
}

// The mean obliquity of a year: the angle between the poles of the equator and the ecliptic.
double obliquity_of(double year) {
  double peq[3], pec[3], c[3];
  eraLtpequ(year, peq);
  eraLtpecl(year, pec);
  eraPxp(peq, pec, c);
  return std::atan2(std::sqrt(eraPdp(c, c)), eraPdp(peq, pec));
}

PrecessionEntry entry_of(double year) {
  double rpb[3][3];
  eraLtpb(year, rpb);
  PrecessionEntry e;
  for (int i = 0; i < 3; i++) e.equinox[i] = static_cast<float>(rpb[0][i]), e.pole[i] = static_cast<float>(rpb[2][i]);
  e.obliquity = static_cast<float>(obliquity_of(year));
  return e;
}

// The angle between two directions given as arrays, arcseconds.
double apart(const double a[3], const double b[3]) { return separation({a[0], a[1], a[2]}, {b[0], b[1], b[2]}) * 60.0; }

}  // namespace

bool write_modern_tables(const std::vector<BscStar>& stars, const std::string& dst) {
  std::vector<PrecessionEntry> table(PRECESSION_ENTRIES);
  for (int32_t k = 0; k < PRECESSION_ENTRIES; k++)
    table[k] = entry_of(PRECESSION_FIRST_YEAR + double(k) * PRECESSION_STEP_YEARS);
  std::vector<ModernStar> motion(stars.size());
  for (size_t i = 0; i < stars.size(); i++) {
    const BscStar& s = stars[i];
    double pv[2][3];
    require_erfa_ok(eraStarpv(s.ra2000, s.dec2000, pm_ra_radians(s), s.pmde * ARCSEC_TO_RAD, s.parallax, s.rv, pv),
                    "eraStarpv", s);
    for (int j = 0; j < 3; j++)
      motion[i].p[j] = static_cast<float>(pv[0][j]), motion[i].v[j] = static_cast<float>(pv[1][j]);
    motion[i].light_days = static_cast<float>(eraPm(pv[0]) / ERFA_DC);  // as eraStarpm reckons it
  }

  // The precession as the program interpolates it, every year, against ERFA's.
  double frame_worst = 0, obliquity_worst = 0;
  int32_t frame_worst_year = 0;
  for (int32_t y = -PRECESSION_YEAR_LIMIT; y <= PRECESSION_YEAR_LIMIT; y++) {
    PrecessionFrame f;
    precession_frame(table.data(), y, &f);
    double rpb[3][3];
    eraLtpb(y, rpb);
    for (int row = 0; row < 3; row++) {
      const double e = apart(f.m[row], rpb[row]);
      if (e > frame_worst) frame_worst = e, frame_worst_year = y;
    }
    obliquity_worst = std::max(obliquity_worst, std::fabs(f.obliquity - obliquity_of(y)) * ARCSEC_PER_RADIAN);
  }
  // The places as the program reckons them against eraStarpm.
  double place_worst = 0;
  int place_worst_hr = 0;
  for (double y = -PRECESSION_YEAR_LIMIT; y <= PRECESSION_YEAR_LIMIT; y += PLACE_STEP_YEARS)
    for (size_t i = 0; i < stars.size(); i++) {
      double p[3];
      modern_star_place(motion[i], jd_offset(y), ERFA_DC, p);
      const Vec3 d = icrs_direction(stars[i], y);
      const double want[3] = {d.x, d.y, d.z};
      const double e = apart(p, want);
      if (e > place_worst) place_worst = e, place_worst_hr = stars[i].hr;
    }

  std::ostringstream out;
  out << "// The tables of the modern sky, written by tools/catalog/ with ERFA from\n"
         "// data/source/bsc5.dat; do not edit. Layout and units: data/modern_sky.h.\n"
         "#include \"data/modern_sky.h\"\n\n"
         "const double MODERN_LIGHT_AU_PER_DAY = "
      << number17(ERFA_DC) << ";\n\nconst ModernStar MODERN_STARS[STAR_COUNT] = {\n";
  for (size_t i = 0; i < motion.size(); i++) {
    const ModernStar& m = motion[i];
    out << "    {{" << number(m.p[0]) << ", " << number(m.p[1]) << ", " << number(m.p[2]) << "}, {" << number(m.v[0])
        << ", " << number(m.v[1]) << ", " << number(m.v[2]) << "}, " << number(m.light_days) << "},  // star " << i
        << ": HR " << stars[i].hr << "\n";
  }
  out << "};\n\nconst PrecessionEntry PRECESSION_TABLE[PRECESSION_ENTRIES] = {\n";
  for (int32_t k = 0; k < PRECESSION_ENTRIES; k++) {
    const PrecessionEntry& e = table[k];
    out << "    {{" << number(e.equinox[0]) << ", " << number(e.equinox[1]) << ", " << number(e.equinox[2]) << "}, {"
        << number(e.pole[0]) << ", " << number(e.pole[1]) << ", " << number(e.pole[2]) << "}, " << number(e.obliquity)
        << "},  // " << PRECESSION_FIRST_YEAR + k * PRECESSION_STEP_YEARS << "\n";
  }
  out << "};\n";
  write_file(dst + "/modern_sky.cpp", out.str());

  std::printf("Modern sky: %zu stars' space motion (eraStarpv) and the long-term precession (eraLtpb)\n"
              "  every %d years, interpolated by cubics. Against ERFA, every year of -%d..%d:\n"
              "  frame worst %.5f\" (year %d), obliquity worst %.5f\"; places (every %.0f years) worst\n"
              "  %.2g\" (HR %d)\n\n",
              stars.size(), PRECESSION_STEP_YEARS, PRECESSION_YEAR_LIMIT, PRECESSION_YEAR_LIMIT, frame_worst,
              frame_worst_year, obliquity_worst, PLACE_STEP_YEARS, place_worst, place_worst_hr);
  if (frame_worst > PRECESSION_BOUND_ARCSEC || obliquity_worst > PRECESSION_BOUND_ARCSEC) {
    std::fprintf(stderr, "%s: the interpolated precession lies beyond %g\" of ERFA's\n", TOOL_NAME,
                 PRECESSION_BOUND_ARCSEC);
    return false;
  }
  if (place_worst > PLACE_BOUND_ARCSEC) {
    std::fprintf(stderr, "%s: the modern places lie beyond %g\" of eraStarpm's\n", TOOL_NAME, PLACE_BOUND_ARCSEC);
    return false;
  }
  return true;
}
