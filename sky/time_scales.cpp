// The time scales of the modern sky (see sky/time_scales.h).
#include "sky/time_scales.h"

#include <cmath>

#include "data/modern_sky.h"
#include "sky/angle.h"
#include "sky/precession_frame.h"

namespace {

constexpr double RADIANS_PER_ARCSEC = PI / (180.0 * 3600.0);

// ---- delta T: Espenak and Meeus (2006) ----

// The polynomial c[0] + c[1] u + ... + c[n-1] u^(n-1).
double poly(const double* c, int n, double u) {
  double s = 0.0;
  for (int i = n - 1; i >= 0; --i) s = s * u + c[i];
  return s;
}

// One piece of the model: from `from` (inclusive) up to the next piece's, delta T is the
// polynomial in u = (y - origin) / per years.
struct DeltaTPiece {
  double from;    // first year of the piece
  double origin;  // year of u = 0
  double per;     // years of u = 1
  double c[8];    // seconds, coefficients of u^0 .. u^7
  int terms;
};

// The long-term parabola: -20 + 32 u^2 seconds, u in centuries from 1820.
double long_term_parabola(double y) {
  const double u = (y - 1820.0) / 100.0;
  return -20.0 + 32.0 * u * u;
}

constexpr double DELTA_T_FIRST = -500.0;  // before: the long-term parabola
constexpr double DELTA_T_LAST = 2150.0;   // from here: the long-term parabola
// 2050..2150: the parabola less 0.5628 (2150 - y) seconds, which joins the piece before.
constexpr double DELTA_T_JOIN_FROM = 2050.0;
constexpr double DELTA_T_JOIN_SLOPE = 0.5628;

const DeltaTPiece DELTA_T_PIECES[] = {
    {-500,
     0,
     100,
     {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521},
     7},
    {500,
     1000,
     100,
     {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073},
     7},
    {1600, 1600, 1, {120.0, -0.9808, -0.01532, 1.0 / 7129.0}, 4},
    {1700, 1700, 1, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000.0}, 5},
    {1800,
     1800,
     1,
     {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699,
      0.000000000875},
     8},
    {1860, 1860, 1, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174.0}, 6},
    {1900, 1900, 1, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197}, 5},
    {1920, 1920, 1, {21.20, 0.84493, -0.076100, 0.0020936}, 4},
    {1941, 1950, 1, {29.07, 0.407, -1.0 / 233.0, 1.0 / 2547.0}, 4},
    {1961, 1975, 1, {45.45, 1.067, -1.0 / 260.0, -1.0 / 718.0}, 4},
    {1986, 2000, 1, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599}, 6},
    {2005, 2000, 1, {62.92, 0.32217, 0.005589}, 3},
};
constexpr int DELTA_T_PIECE_COUNT = sizeof DELTA_T_PIECES / sizeof DELTA_T_PIECES[0];

// ---- Mean sidereal angle ----

// The precession of the equinox in right ascension of IAU 2006 (Capitaine et al. 2003), the
// part of GMST beyond the Earth rotation angle: arcseconds, t Julian centuries of TT from J2000.
double iau_precession_arcsec(double t) {
  static const double c[] = {0.014506,    4612.156534,  1.3915817,
                             -0.00000044, -0.000029956, -0.0000000368};
  return poly(c, 6, t);
}

// The general precession in longitude of the long-term model at a Julian epoch: how far the
// mean equinox of the date lies west of that of J2000, measured on the ecliptic of J2000,
// radians, counted on through the whole turns (the branch nearest IAU 2006's mean rate).
// *obliquity: the mean obliquity of the date.
double long_term_precession(double epoch, double* obliquity) {
  PrecessionFrame j2000, date;
  precession_frame(PRECESSION_TABLE, J2000_YEAR, &j2000);
  precession_frame(PRECESSION_TABLE, epoch, &date);
  const double se = std::sin(j2000.obliquity), ce = std::cos(j2000.obliquity);
  double ex = 0.0, ey = 0.0;
  for (int i = 0; i < 3; ++i) {
    ex += date.m[0][i] * j2000.m[0][i];
    ey += date.m[0][i] * (ce * j2000.m[1][i] + se * j2000.m[2][i]);
  }
  const double raw = -std::atan2(ey, ex);
  constexpr double MEAN_RATE = 5028.796195 * RADIANS_PER_ARCSEC / 100.0;  // a Julian year
  const double predicted = MEAN_RATE * (epoch - J2000_YEAR);
  *obliquity = date.obliquity;
  return raw + TWO_PI * std::round((predicted - raw) / TWO_PI);
}

double wrap_turn(double a) {
  const double w = std::fmod(a, TWO_PI);
  return w < 0 ? w + TWO_PI : w;
}

}  // namespace

double delta_t_seconds(double y) {
  if (!(y >= DELTA_T_FIRST) || y >= DELTA_T_LAST) {
    return std::isnan(y) ? y : long_term_parabola(y);
  }
  if (y >= DELTA_T_JOIN_FROM)
    return long_term_parabola(y) - DELTA_T_JOIN_SLOPE * (DELTA_T_LAST - y);
  int k = DELTA_T_PIECE_COUNT - 1;
  while (k > 0 && y < DELTA_T_PIECES[k].from) --k;
  const DeltaTPiece& p = DELTA_T_PIECES[k];
  return poly(p.c, p.terms, (y - p.origin) / p.per);
}

double earth_rotation_angle(double ut_day, double ut_fraction) {
  // eraEra00: the fraction of the day kept apart from the days, so no digits are lost.
  const double t = (ut_day - J2000_JD) + ut_fraction;
  const double f = std::fmod(ut_day, 1.0) + std::fmod(ut_fraction, 1.0);
  return wrap_turn(TWO_PI * (f + 0.7790572732640 + 0.00273781191135448 * t));
}

double mean_sidereal_angle(double ut_day, double ut_fraction, double tt_day, double tt_fraction) {
  const double era = earth_rotation_angle(ut_day, ut_fraction);
  const double epoch = julian_epoch(tt_day, tt_fraction);
  if (epoch >= MEAN_SIDEREAL_IAU_FIRST && epoch <= MEAN_SIDEREAL_IAU_LAST) {
    const double t = ((tt_day - J2000_JD) + tt_fraction) / DAYS_PER_JULIAN_CENTURY;
    return wrap_turn(era + iau_precession_arcsec(t) * RADIANS_PER_ARCSEC);
  }
  if (std::isnan(epoch)) return epoch;
  const double end =
      epoch < MEAN_SIDEREAL_IAU_FIRST ? MEAN_SIDEREAL_IAU_FIRST : MEAN_SIDEREAL_IAU_LAST;
  double obliquity_end, obliquity;
  const double p_end = long_term_precession(end, &obliquity_end);
  const double p = long_term_precession(epoch, &obliquity);
  const double t_end = (end - J2000_YEAR) / 100.0;
  const double in_ra =
      iau_precession_arcsec(t_end) * RADIANS_PER_ARCSEC + (p - p_end) * std::cos(obliquity);
  return wrap_turn(era + std::fmod(in_ra, TWO_PI));
}

double julian_epoch(double day, double fraction) {
  return J2000_YEAR + ((day - J2000_JD) + fraction) / DAYS_PER_JULIAN_YEAR;
}

SkyInstant instant_at_epoch(double epoch) {
  SkyInstant in{};
  const double tt = J2000_JD + (epoch - J2000_YEAR) * DAYS_PER_JULIAN_YEAR;
  const double year = 2000.0 + (tt - J2000_JD) / DAYS_PER_GREGORIAN_YEAR;
  in.delta_t = delta_t_seconds(year);
  const double ut = tt - in.delta_t / SECONDS_PER_DAY;
  in.ut_day = std::floor(ut - 0.5) + 0.5;
  in.ut_fraction = ut - in.ut_day;
  in.tt_day = in.ut_day;
  in.tt_fraction = in.ut_fraction + in.delta_t / SECONDS_PER_DAY;
  in.tt_epoch = epoch;
  in.star_year = epoch;
  in.east_longitude = 0.0;
  in.latitude = 0.0;
  in.sidereal = mean_sidereal_angle(in.ut_day, in.ut_fraction, in.tt_day, in.tt_fraction);
  return in;
}
