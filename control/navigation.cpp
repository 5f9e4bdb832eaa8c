// View navigation (see control/navigation.h).
#include "control/navigation.h"

#include "control/state/program_state.h"
#include "platform/mouse.h"
#include "sky/angle.h"
#include "sky/projection.h"
#include "sky/trig.h"

namespace {

// Screen-to-sky scales: the projection's centres and units a pixel. The planisphere's centre
// is one row lower on the click side (385) than in the projection (384), as the original had it.
constexpr int16_t CENTRE_X = CHART_CENTRE_X;
static_assert(PLANISPHERE_CENTRE_X == CHART_CENTRE_X, "both families centre on one column");
constexpr int32_t CHART_UNITS_PER_PIXEL = CHART_SCALE;
constexpr int16_t CLICK_PLANISPHERE_CENTRE_Y = PLANISPHERE_CENTRE_Y + 1;
constexpr int32_t PLANISPHERE_UNITS_PER_PIXEL = PLANISPHERE_SCALE;

// An angle of any 64-bit sum brought into 0..65535 (a floor modulo).
int32_t wrap_angle(int64_t a) {
  const int64_t r = a % FULL_TURN;
  return static_cast<int32_t>(r < 0 ? r + FULL_TURN : r);
}

// (a * b + c * d) >> 14 of unit values, the sum formed in 32 bits before the arithmetic shift.
int32_t unit_sum(int32_t a, int32_t b, int32_t c, int32_t d) {
  return (a * b + c * d) >> UNIT_SHIFT;
}

// The clicked point's offset from the view centre in binary-angle units: its direction theta
// on the screen (y first) and its angle a = 90 degrees - r from the plane perpendicular to the
// view axis, r its distance from the centre.
struct ClickOffset {
  bangle_t theta;
  bangle_t a;
};
ClickOffset click_offset(int16_t x, int16_t y, int16_t centre_y, int32_t units_per_pixel) {
  const int16_t dx = lo16((x - CENTRE_X) * units_per_pixel);
  const int16_t dy = lo16((y - centre_y) * units_per_pixel);
  const bangle_t theta = fx_atan2(dy, dx);
  const int32_t r = fx_isqrt(static_cast<uint32_t>(int32_t{dx} * dx + int32_t{dy} * dy));
  return ClickOffset{theta, lo16(QUARTER_TURN - r)};
}

void recentre_planisphere(int16_t x, int16_t y) {
  ProgramState& s = program_state;
  const ClickOffset c = click_offset(x, y, CLICK_PLANISPHERE_CENTRE_Y, PLANISPHERE_UNITS_PER_PIXEL);
  const int32_t ca = fx_cos(c.a);
  const int32_t vx = (ca * fx_cos(c.theta)) >> UNIT_SHIFT;
  const int32_t vz = fx_sin(c.a);
  const int32_t vy = (ca * fx_sin(c.theta)) >> UNIT_SHIFT;
  const bangle_t e = fx_asin(lo16(vy));  // from the horizontal plane, negative above it
  const bangle_t d = fx_atan2(vx, vz);   // sideways around the vertical
  s.view_azimuth = wrap_angle(int64_t{s.view_azimuth} + d);
  mouse_move_to(CENTRE_X, lo16(e / PLANISPHERE_UNITS_PER_PIXEL + CLICK_PLANISPHERE_CENTRE_Y));
}

void recentre_chart(int16_t x, int16_t y) {
  ProgramState& s = program_state;
  const ClickOffset c = click_offset(x, y, CHART_CENTRE_Y, CHART_UNITS_PER_PIXEL);
  // The centre's distance from the pole, in 16 bits as the original formed it.
  const bangle_t p = lo16(QUARTER_TURN - lo16(s.chart_dec));
  const int32_t st = fx_sin(c.theta), ct = fx_cos(c.theta);
  const int32_t sa = fx_sin(c.a), ca = fx_cos(c.a);
  const int32_t sp = fx_sin(p), cp = fx_cos(p);
  const int32_t u = (st * ca) >> UNIT_SHIFT;
  const int32_t vx = (ca * ct) >> UNIT_SHIFT;
  const int32_t vz = unit_sum(sa, sp, u, cp);
  const int32_t w = unit_sum(sa, cp, -u, sp);
  s.chart_dec = fx_asin(lo16(w));
  const bangle_t d = fx_atan2(vx, vz);
  s.chart_ra = wrap_angle(int64_t{s.chart_ra} - d);
  mouse_move_to(CENTRE_X, CHART_CENTRE_Y);
}

}  // namespace

void turn_view(int16_t x, int16_t) {
  ProgramState& s = program_state;
  if (is_planisphere(s.display_flags))
    s.view_azimuth =
        wrap_angle(int64_t{s.view_azimuth} + (x - CENTRE_X) * PLANISPHERE_UNITS_PER_PIXEL);
  else
    s.chart_ra = wrap_angle(int64_t{s.chart_ra} + (x - CENTRE_X) * CHART_UNITS_PER_PIXEL);
}

void tilt_view(int16_t, int16_t y) {
  ProgramState& s = program_state;
  int64_t dec = int64_t{s.chart_dec} - (y - CHART_CENTRE_Y) * CHART_UNITS_PER_PIXEL;
  if (dec > QUARTER_TURN - 1) dec = QUARTER_TURN;
  if (dec < -(QUARTER_TURN - 1)) dec = -QUARTER_TURN;
  s.chart_dec = static_cast<int32_t>(dec);
}

void recentre_view(int16_t x, int16_t y) {
  if (is_planisphere(program_state.display_flags))
    recentre_planisphere(x, y);
  else
    recentre_chart(x, y);
}
