// The inverse of the projection to screen: the place on the sky under a pixel, for the view
// of the last computation pass, in double precision. Read by the program's pointer read-out
// (control/pointer_readout.cpp); nothing in the sky computation uses it.
//
// It inverts project_to_screen (sky/projection.h) through the view_rotation that the pass left
// (the hour, pole and azimuth turns the stars were drawn with, whichever sky computed them),
// so that a pixel's place, projected again, lands on that pixel.
#pragma once

#include <cstdint>

// A place on the sky. Angles in radians.
struct SkyPlace {
  double ra;        // right ascension 0..2 pi, of the equator and equinox the pass drew
  double dec;       // declination -pi/2..pi/2
  double altitude;  // planispheres only: above the horizon -pi/2..pi/2
  double azimuth;   // planispheres only: 0..2 pi from north through east
};

// The place of the pixel (x, y) of the screen (x 0..639, y 0..399; any value is taken) in the
// projection of flags (the display mode 0..3; only PROJ_PLANISPHERE matters).
//
// Notes:
// 1. The projection cuts the offsets from the centre toward zero to whole pixels, so a pixel
//    stands for the offsets (u, v) from scale k to scale k + scale - 1 (k > 0), and mirrored
//    below the centre; the place taken is the one of the middle offset, (scale - 1) / 2 from
//    the pixel's own edge, and the centre pixel's is the centre itself.
// 2. The offsets are an azimuthal equidistant picture of the view frame: the distance from
//    the centre is the angle from +Z, u runs toward +Y and v toward -X (sky/projection.h).
// 3. The turns are undone in reverse order, each by the angle of its pair (the angle whose
//    table sine and cosine the pair holds). The ecliptic turn is not undone: R.A. and Dec.
//    are read in the equatorial frame, the one the graticule pass draws its grid in.
// 4. altitude and azimuth are read after the azimuth turn is undone, where +X is the zenith,
//    +Z the north point and +Y the east point of the horizon; in the star charts they are 0.
SkyPlace place_of_pixel(int32_t x, int32_t y, int16_t flags);
