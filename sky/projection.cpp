// Projection to screen (see sky/projection.h).
#include "sky/projection.h"

#include "sky/rotation.h"
#include "sky/sky_globals.h"
#include "sky/trig.h"

namespace {

// Visible-side tests, in unit values of the view vector.
constexpr int32_t CHART_MIN_Z = 5000;          // star charts: within 72.2 degrees of the centre
constexpr int32_t PLANISPHERE_MIN_X = -5000;   // planispheres: altitude above -17.8 degrees
constexpr int32_t PLANISPHERE_MIN_Z = -11000;  // and within 132.2 degrees of the view point

// Points nearer than 23.7 degrees to +Z take the arctangent branch, which stays exact where
// the arcsine of Z flattens out.
constexpr int32_t NEAR_CENTRE_Z = 15000;

// Points farther than this from the centre (164.8 degrees) are put off the chart.
constexpr int32_t MAX_CENTRE_DISTANCE = 30000;

// 1.0 squared in unit values, 2^28.
constexpr int32_t UNIT_SQUARED = UNIT_ONE * UNIT_ONE;

// Signed 32-bit division truncating toward zero; a zero divisor gives 0.
inline int32_t divide(int32_t a, int32_t b) { return b == 0 ? 0 : a / b; }

// The steps after the rotation: culling, centre distance and screen mapping of view_vector,
// with the flags of that rotation; stores last_view_x. Inlined into both entries on purpose, as
// the rotation's turns are (sky/rotation.cpp): the rotated vector stays in registers.
[[gnu::always_inline]] inline int16_t project_view_vector(int16_t flags, int16_t* y_out) {
  const int32_t x = view_vector.x;
  const int32_t y = view_vector.y;
  const int32_t z = view_vector.z;
  last_view_x = view_vector.x;

  const bool planisphere = (flags & PROJ_PLANISPHERE) != 0;
  if (!(flags & PROJ_NO_CULL)) {
    const bool culled =
        planisphere ? (x < PLANISPHERE_MIN_X || z < PLANISPHERE_MIN_Z) : z < CHART_MIN_Z;
    if (culled) {
      *y_out = OFF_CHART_Y;
      return 0;
    }
  }

  // Centre distance theta (binary-angle units) and the offsets u (toward +Y), v (toward -X).
  int32_t theta;
  int16_t u;
  int16_t v;
  if (z < NEAR_CENTRE_Z) {
    const int32_t rho = fx_isqrt(static_cast<uint32_t>(UNIT_SQUARED - z * z));
    theta = QUARTER_TURN - fx_asin_linear(lo16(z));
    v = lo16(divide(-(x * theta), rho));
    u = lo16(divide(y * theta, rho));
  } else {
    const int32_t rho = fx_isqrt(static_cast<uint32_t>(x * x + y * y));
    theta = QUARTER_TURN - fx_atan2(z, rho);
    const bangle_t phi = fx_atan2(y, x);
    v = lo16(-((int32_t{fx_cos(phi)} * theta) >> UNIT_SHIFT));
    u = lo16((int32_t{fx_sin(phi)} * theta) >> UNIT_SHIFT);
  }

  const bool far_off = theta > MAX_CENTRE_DISTANCE;
  int16_t screen_x;
  int16_t screen_y;
  if (planisphere) {
    screen_x = lo16(u / PLANISPHERE_SCALE + PLANISPHERE_CENTRE_X);
    screen_y = far_off ? OFF_CHART_Y : lo16(v / PLANISPHERE_SCALE + PLANISPHERE_CENTRE_Y);
  } else {
    screen_x = lo16(u / CHART_SCALE + CHART_CENTRE_X);
    screen_y = far_off ? OFF_CHART_Y : lo16(v / CHART_SCALE + CHART_CENTRE_Y);
  }
  *y_out = screen_y;
  return screen_x;
}

}  // namespace

int16_t project_to_screen(bangle_t lon, bangle_t lat, int16_t flags, int16_t* y_out) {
  rotate_to_view(lon, lat, flags);
  return project_view_vector(flags, y_out);
}

int16_t project_vector_to_screen(ViewVector d, int16_t flags, int16_t* y_out) {
  rotate_vector_to_view(d, flags);
  return project_view_vector(flags, y_out);
}
