// The instant the modern sky is computed for: the date and time of the program state record
// and the observer's place, turned into the astronomer's time scales.
//
// Made by program control (control/sky_instant.h: sky_instant) from the state record and the
// place the host was given, once before every sky pass; handed by the main loop to the modern
// sky pass (sky/modern_sky.h) as an argument. The sky engine never reads the state record:
// everything it needs of the time and the place is here.
#pragma once

// A Julian date is held as a split pair, day + fraction, as ERFA takes them: the day is the
// Julian date of 0h of the calendar date (a whole number and a half), the fraction the part of
// the day since then. Split so, the fraction keeps its microseconds at every year of
// -100000..100000.
struct SkyInstant {
  double ut_day;          // Julian date UT = ut_day + ut_fraction; ut_day = n + 0.5
  double ut_fraction;     // days since 0h UT of ut_day, 0 <= f < 1
  double tt_day;          // Julian date TT = tt_day + tt_fraction; the same day as ut_day
  double tt_fraction;     // ut_fraction + delta_t / 86400 (may leave 0..1)
  double delta_t;         // TT - UT, seconds (sky/time_scales.h: delta_t_seconds)
  double tt_epoch;        // the Julian epoch of TT, 2000 + (JD TT - 2451545) / 365.25
  double star_year;       // the year the stars' places and the precession are computed for:
                          // the state record's year, as the star places have always been
                          // reckoned (in the planispheres a year's precession and motion
                          // move no star by more than 0.03 px)
  double east_longitude;  // the observer's longitude, radians, east positive, -pi..pi
  double latitude;        // the observer's latitude, radians (the state record's latitude)
  double sidereal;        // the local sidereal angle, radians 0..2 pi: the Greenwich mean
                          // sidereal angle of ut (sky/time_scales.h: mean_sidereal_angle)
                          // plus east_longitude; the planispheres' hour turn
};
