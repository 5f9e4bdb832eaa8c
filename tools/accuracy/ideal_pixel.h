// The ideal pixel of a direction in a view: what the accuracy report (tools/accuracy/) and
// the far-year tests measure the program's pixels against. The view's turns are done exactly,
// with the binary angles the sky pass makes of the view's radians, the azimuthal equidistant
// map exactly, and the result truncated toward zero as the program truncates.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "control/sky_view.h"
#include "control/state/program_state.h"
#include "platform/graphics_memory.h"
#include "sky/projection.h"
#include "sky/trig.h"
#include "tools/catalog/measure.h"

// One view of a mode: the arguments the main loop hands the pass for a state record, and the
// binary angles of its turns, which the ideal projection uses with exact sines.
struct View {
  SkyView v;
  double turn[3][3];  // the hour, pole and azimuth turns done exactly, as one matrix
  bool planisphere;
};

// The turns of rotate_to_view after the ecliptic turn, done exactly with the binary angles
// the pass makes of the view's radians: rows give the view X, Y, Z of an equatorial direction.
// The same for the arguments of a pass given as they are (v) in a mode family.
inline View view_of(const SkyView& v, bool planisphere) {
  View w;
  w.v = v;
  w.planisphere = planisphere;
  double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  // A turn in the plane (p, q) by the angle a: p' = c p + s q, q' = c q - s p.
  auto turn = [&m](int p, int q, bangle_t a) {
    const double s = std::sin(a / BAM_PER_RADIAN), c = std::cos(a / BAM_PER_RADIAN);
    for (int j = 0; j < 3; j++) {
      const double mp = m[p][j], mq = m[q][j];
      m[p][j] = c * mp + s * mq;
      m[q][j] = c * mq - s * mp;
    }
  };
  turn(0, 1, angle_from_radians(w.v.hour));                        // about Z
  turn(2, 0, angle_from_radians(w.v.pole));                        // about Y
  if (w.planisphere) turn(1, 2, angle_from_radians(w.v.azimuth));  // about X
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) w.turn[i][j] = m[i][j];
  return w;
}

inline View view_of(const ProgramState& s) { return view_of(sky_view(s), is_planisphere(s.display_flags)); }

// The exact pixel of an equatorial direction in a view: its exact turns, the exact azimuthal
// equidistant map and the program's truncation toward zero. False when the pixel is not on
// the screen.
inline bool ideal_pixel(const Vec3& d, const View& w, int32_t* x, int32_t* y) {
  const Vec3 r = mat_vec(w.turn, d);
  // A pixel on the screen lies within the screen's farthest corner of the centre (and a pixel
  // more): a point farther from +Z is passed over before the arctangent.
  const double cx = w.planisphere ? PLANISPHERE_CENTRE_X : CHART_CENTRE_X;
  const double cy = w.planisphere ? PLANISPHERE_CENTRE_Y : CHART_CENTRE_Y;
  const double corner = std::hypot(std::max(cx, SCREEN_W - cx) + 1.0, std::max(cy, SCREEN_H - cy) + 1.0);
  const double reach = corner * (w.planisphere ? PLANISPHERE_SCALE : CHART_SCALE) / BAM_PER_RADIAN;
  if (reach < PI && r.z < std::cos(reach)) return false;
  const double rho = std::hypot(r.x, r.y);
  const double theta = std::atan2(rho, r.z) * BAM_PER_RADIAN;
  const double u = rho > 0 ? theta * r.y / rho : 0.0, v = rho > 0 ? -theta * r.x / rho : 0.0;
  const double scale = w.planisphere ? PLANISPHERE_SCALE : CHART_SCALE;
  *x = (w.planisphere ? PLANISPHERE_CENTRE_X : CHART_CENTRE_X) + static_cast<int32_t>(std::trunc(u / scale));
  *y = (w.planisphere ? PLANISPHERE_CENTRE_Y : CHART_CENTRE_Y) + static_cast<int32_t>(std::trunc(v / scale));
  return *x >= 0 && *x < SCREEN_W && *y >= 0 && *y < SCREEN_H;
}
