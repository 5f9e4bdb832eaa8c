// compute_body_places: the places of the true Sun, the Moon and the planets at an instant,
// the per-frame computation of the modern sky's bodies.
#pragma once

#include "sky/bodies.h"
#include "sky/precession_frame.h"

// The place of one body as seen from the observer.
struct BodyPlace {
  bool shown;          // false outside BODY_FIRST_YEAR..BODY_LAST_YEAR (the Sun: always true)
  double icrs[3];      // unit vector toward the body, ICRS axes
  double of_date[3];   // the same in the mean equator and equinox of the date
  double distance_au;  // from the observer
  double magnitude;    // visual
  double phase_angle;  // Sun - body - observer, radians (0 for the Sun)
  double illuminated;  // the lit fraction of the disc, (1 + cos phase_angle) / 2
  double bright_limb;  // position angle of the middle of the lit limb, radians from the north
                       // point of the disc through east, in the equator of the date
};

// The observer of a topocentric Moon: a place at sea level.
struct BodyObserver {
  double latitude;  // geodetic latitude, radians
  double sidereal;  // the local mean sidereal angle, radians: the hour angle of the mean
                    // equinox of the date
};

// Written by compute_body_places; read by the modern sky pass, the pointer read-out and the
// positions list.
extern BodyPlace sun_place;
extern BodyPlace body_places[BODY_COUNT];

// Given:
//   tt_days    days of TT after J2000.0
//   date       the precession frame of the Julian epoch of tt_days (sky/modern_sky.h)
//   observer   where the Moon is seen from; nullptr for the Earth's centre
// Returned:
//   sun_place, body_places
// Notes:
//   1. Geocentric astrometric places: the light time taken into account (a planet where it
//      was when the light left it, seen from the Earth's place at tt_days; the Moon likewise),
//      no aberration, no nutation, no refraction. The Sun is the opposite of the Earth's
//      heliocentric place (sky/earth_heliocentric.h) at every year.
//   2. The Moon is topocentric when an observer is given (the Earth's radius and flattening of
//      sky/bodies.h); the planets are geocentric (their parallax is below 0.01 degree).
//   3. Magnitudes: sky/planet_magnitude.h; the Sun's -26.74. Saturn's rings by the IAU pole of
//      Saturn (R.A. 40.589 degrees, Dec. 83.537 degrees).
//   4. Outside the range the Moon and the planets are left with shown false and the rest of
//      their records as they were.
void compute_body_places(double tt_days, const PrecessionFrame& date, const BodyObserver* observer);
