// A star's own place (see control/own_place.h).
#include "control/own_place.h"

#include <cmath>

#include "control/sky_view.h"
#include "data/display_flags.h"
#include "data/star_catalog.h"
#include "data/star_names.h"
#include "sky/body_names.h"
#include "sky/body_places.h"
#include "sky/star_place.h"

namespace {

// The place fields of *out for an equatorial direction of the mode's equinox.
void place_of_direction(const double e[3], int32_t year, int16_t mode, const ViewRotation& r,
                        PointerReadout* out) {
  double ra, dec;
  equatorial_angles(e, &ra, &dec);
  out->ra_deg = ra * DEGREES_PER_RADIAN;
  out->dec_deg = dec * DEGREES_PER_RADIAN;
  // Only star chart 2 has a fixed equinox: with year -500, mode 1 gives 2000 and the other modes
  // give -500.
  out->equinox = mode == MODE_CHART_2 ? EQUINOX_OF_CHART_2 : year;
  out->horizontal = is_planisphere(mode);
  // Zeroed first because the star charts skip the branch below and would otherwise keep an earlier
  // read-out's angles.
  out->altitude_deg = out->azimuth_deg = 0.0;
  if (out->horizontal) {
    double alt, az;
    horizontal_place(r, e, &alt, &az);
    out->altitude_deg = alt * DEGREES_PER_RADIAN;
    out->azimuth_deg = az * DEGREES_PER_RADIAN;
  }
}

}  // namespace

// The tables are indexed by star unchecked, so it must be in range. v_tenths is not written here:
// a reused *out keeps the true that own_body_place sets, so clear it first, as the pointer
// read-out does.
void own_place(int32_t star, int32_t year, int16_t mode, int16_t sun_longitude,
               const ViewRotation& r, PointerReadout* out) {
  out->star = star;
  out->hr = STAR_HR[star];
  out->name = STAR_NAMES[star].proper;
  out->designation = STAR_NAMES[star].designation;
  out->v_centi = STAR_NAMES[star].v_centi;
  double e[3];
  star_equatorial_place(star, static_cast<double>(year), mode, shown_sky == SKY_MODERN,
                        sun_longitude, e);
  place_of_direction(e, year, mode, r, out);
}

void own_body_place(int32_t body, int32_t year, int16_t mode, const ViewRotation& r,
                    PointerReadout* out) {
  out->star = FIRST_BODY_NUMBER + body;
  out->hr = 0;
  out->name = BODY_NAMES[body];
  out->designation = "";
  // Hundredths, as for the stars, rounded to the nearest: magnitude -1.456 becomes -146.
  out->v_centi = static_cast<int32_t>(std::lround(body_places[body].magnitude * 100.0));
  out->v_tenths = true;
  double e[3];
  // Starts from the stored direction, so body_places must already be computed for this year.
  icrs_equatorial_place(body_places[body].icrs, static_cast<double>(year), mode, e);
  place_of_direction(e, year, mode, r, out);
}
