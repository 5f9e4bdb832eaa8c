// The place of one star (see sky/star_place.h).
#include "sky/star_place.h"

#include <cmath>

#include "data/modern_sky.h"
#include "data/star_catalog.h"
#include "sky/body_places.h"
#include "sky/modern_sky.h"
#include "sky/motion.h"
#include "sky/precession.h"
#include "sky/precession_frame.h"
#include "sky/sky_pass.h"
#include "sky/trig.h"

namespace {

RotationPair pair_of(bangle_t angle) { return RotationPair{fx_sin(angle), fx_cos(angle)}; }

// (a, b) turned as a pair turns them, a' = c a + s b, b' = c b - s a, by the pair's angle.
void turn(const RotationPair& p, double* a, double* b) {
  const double e = std::atan2(static_cast<double>(p.sine), static_cast<double>(p.cosine));
  const double s = std::sin(e), c = std::cos(e);
  const double a1 = c * *a + s * *b, b1 = c * *b - s * *a;
  *a = a1;
  *b = b1;
}

void unit_of_angles(double lon, double lat, double out[3]) {
  out[0] = std::cos(lat) * std::cos(lon);
  out[1] = std::cos(lat) * std::sin(lon);
  out[2] = std::sin(lat);
}

void normalise(double v[3]) {
  const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  for (int i = 0; i < 3; i++) v[i] /= n;
}

void mat_vec(const double m[3][3], const double v[3], double out[3]) {
  for (int i = 0; i < 3; i++) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
}

// The original sky: the record's place of date in the catalog frame, turned to the equator by
// the program's ecliptic turn (sky/rotation.h, the turn about X of y and z).
bool original_place(int32_t star, double year, int16_t mode, bangle_t sun_longitude,
                    double out[3]) {
  int32_t w = FIRST_STAR_WORD;
  for (int32_t n = 0; n < star; ++n) w += catalog_record_length(STAR_CATALOG[w]);
  bangle_t lon, lat;
  const PassConstants k = compute_pass_constants(year, mode);
  if (star == SUN_STAR) {
    lon = sun_longitude;
    lat = 0;
  } else {
    if (!motion_step(&STAR_CATALOG[w], k.motion, &lon, &lat)) return false;
    precess(k, &lon, &lat);
  }
  unit_of_angles(lon * RADIANS_PER_BAM, lat * RADIANS_PER_BAM, out);
  turn(pair_of(angle_from_radians(ECLIPTIC_TILT)), &out[1], &out[2]);
  return true;
}

// The modern sky's frame of the mode's equinox for a year: the date's, or J2000's in star
// chart 2.
void shown_frame(double year, int16_t mode, PrecessionFrame* shown) {
  precession_frame(PRECESSION_TABLE, mode == MODE_EQUINOX_2000 ? J2000_YEAR : year, shown);
}

}  // namespace

bool star_equatorial_place(int32_t star, double year, int16_t mode, bool modern,
                           bangle_t sun_longitude, double out[3]) {
  out[0] = out[1] = 0.0;
  out[2] = 1.0;
  if (star < 0 || star > SUN_STAR) return false;
  if (!modern) return original_place(star, year, mode, sun_longitude, out);
  if (star == SUN_STAR) {
    icrs_equatorial_place(sun_place.icrs, year, mode, out);
    return true;
  }
  double icrs[3];
  modern_star_place(MODERN_STARS[star], (year - J2000_YEAR) * DAYS_PER_JULIAN_YEAR,
                    MODERN_LIGHT_AU_PER_DAY, icrs);
  icrs_equatorial_place(icrs, year, mode, out);
  return true;
}

void icrs_equatorial_place(const double icrs[3], double year, int16_t mode, double out[3]) {
  PrecessionFrame shown;
  shown_frame(year, mode, &shown);
  mat_vec(shown.m, icrs, out);
  normalise(out);
}

ViewRotation view_rotation_of(double tilt, double hour, double pole, double azimuth) {
  return ViewRotation{pair_of(angle_from_radians(tilt)), pair_of(angle_from_radians(hour)),
                      pair_of(angle_from_radians(pole)), pair_of(angle_from_radians(azimuth))};
}

void horizontal_place(const ViewRotation& r, const double equatorial[3], double* altitude,
                      double* azimuth) {
  double x = equatorial[0], y = equatorial[1], z = equatorial[2];
  turn(r.rot_hour, &x, &y);  // about Z
  turn(r.rot_pole, &z, &x);  // about Y: x' = c x - s z, z' = c z + s x
  // Now +X is the zenith, +Z the north point and +Y the east point of the horizon.
  *altitude = std::asin(std::fmax(-1.0, std::fmin(1.0, x)));
  const double a = std::atan2(y, z);
  *azimuth = a < 0.0 ? a + 2.0 * PI : a;
}

void equatorial_angles(const double equatorial[3], double* ra, double* dec) {
  const double a = std::atan2(equatorial[1], equatorial[0]);
  *ra = a < 0.0 ? a + 2.0 * PI : a;
  *dec = std::asin(std::fmax(-1.0, std::fmin(1.0, equatorial[2])));
}
