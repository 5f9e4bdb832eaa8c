// Until the window host exists, the program shows what the engine computes: the screen
// places of a few directions in a star chart and a planisphere view.
#include <cstdio>

#include "sky/angle.h"
#include "sky/projection.h"
#include "sky/rotation.h"
#include "sky/trig.h"

int main() {
  std::puts("ORB engine check: screen places of the chart centre, the pole and the zenith");
  set_view_rotation(0, angle_from_radians(-3.141592653589793), angle_from_radians(-1.5707963267948966), 0);  // chart on (0, 0)
  int16_t y = 0;
  int16_t x = project_to_screen(0, 0, 0, &y);
  std::printf("star chart, centre:           x %4d  y %4d\n", x, y);
  x = project_to_screen(0, 10 * UNITS_PER_DEGREE, 0, &y);
  std::printf("star chart, 10 deg north:     x %4d  y %4d\n", x, y);
  set_view_rotation(0, 0, 0, 0);
  x = project_to_screen(0, 0, PROJ_PLANISPHERE, &y);
  std::printf("planisphere, zenith:          x %4d  y %4d\n", x, y);
  return 0;
}
