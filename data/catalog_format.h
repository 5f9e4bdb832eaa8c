// Format of the built-in star catalog (data/star_catalog.h): a table of signed 16-bit words
// holding the 32 zone test points, 1615 stars and the Sun.
//
// Records follow one another without gaps; a header word of 0 ends the table.
//
//   records 0..31      zone test points, record z the point of zone z:
//                      header 8040h, longitude, latitude, 0, 0
//   records 32..1646   the stars (star number = record - 32), in order of right ascension
//   record 1647        the Sun (SUN_RECORD): header 8040h, longitude, 0, 0, 0
//
// Header word, the first word of every record:
//   bits 0-4    zone             0..31, the zone of the nearest test point
//   bits 5-7    motion kind      how the place is stored and moves (MOTION_* below)
//   bits 8-11   magnitude class  k: visual magnitude from k/2 - 1.5 up to k/2 - 1.0;
//                                15: a long-period variable without a fixed magnitude
//   bits 12-14  spectral class   1 O, 2 B, 3 A, 4 F, 5 G, 6 K, 7 M; 0 any other type
//   bit 15      unzoned          never skipped by zone culling: the test points, the Sun, and
//                                the stars that leave the neighbourhood of their zone
//
// Record length: 5 words, 2 more when bit 5 is set, 36 more when bits 5-7 are all 0.
//
// Zones. A star's zone is that of the test point nearest to its place of 1900, and zone
// culling skips it while that test point lies outside the zone test's bounds. Every star that
// zone culling may skip (unzoned clear) stays within ZONE_NEIGHBOURHOOD of its test point in
// every year of -100000..100000, in the catalog frame and after the sky pass's precession to
// the date or to 2000; the stars that move farther are unzoned.
//
// Words after the header, by kind (binary angles of ecliptic longitude and latitude in the
// catalog frame of 1900; rates in 1/65536 binary-angle units a year; accelerations in
// 1/65536 binary-angle units per unit of year_sq, that is per Y*Y/100000):
//   MOTION_TRACK (0)          24 words not read by the sky pass (twelve longitude, latitude
//                             pairs, the places at years -120000 + 20000*k, k = 0..11),
//                             track_incl, track_node, track_arg0, track_table (13 words,
//                             the angle along the track at years -120000 + 20000*j)
//   kind 1                    never used: it has no position rule
//   MOTION_LINEAR (2)         lon0, lat0, lon_rate, lat_rate
//   MOTION_QUADRATIC (3)      as kind 2, then lon_accel, lat_accel
//   MOTION_POLAR_NORTH (4)    px0, py0, px_rate, py_rate: the place on a map centred on the
//                             north ecliptic pole, x = r cos(lon), y = r sin(lon), r the
//                             distance from the pole in binary-angle units
//   MOTION_POLAR_NORTH_Q (5)  as kind 4, then px_accel, py_accel
//   MOTION_POLAR_SOUTH (6)    as kind 4 about the south ecliptic pole
//   MOTION_POLAR_SOUTH_Q (7)  as kind 5 about the south ecliptic pole
//
// The catalog frame: the mean equator and equinox of 1900 turned about the equinox by the
// program's fixed ecliptic angle (4277 binary-angle units, 23.49 degrees), so that the sky
// pass's own turn to the equator gives back the mean equatorial place of 1900.
//
#pragma once

#include <cstdint>

// Header bit fields.
constexpr int32_t HEADER_ZONE_MASK = 0x1F;  // bits 0-4: zone
constexpr int32_t HEADER_KIND_SHIFT = 5;    // bits 5-7: motion kind
constexpr int32_t HEADER_KIND_MASK = 0x7;
constexpr int32_t HEADER_MAGNITUDE_SHIFT = 8;  // bits 8-11: magnitude class
constexpr int32_t HEADER_MAGNITUDE_MASK = 0xF;
constexpr int32_t HEADER_SPECTRAL_SHIFT = 12;  // bits 12-14: spectral class
constexpr int32_t HEADER_SPECTRAL_MASK = 0x7;
constexpr int32_t HEADER_UNZONED = 0x8000;  // bit 15: never zone-culled
constexpr int32_t HEADER_ACCEL_BIT = 0x20;  // bit 5: the accel pair follows, two words more

// Neighbourhood of a zone's test point, binary-angle units (22.49 degrees): zone culling never
// hides a star this close to its test point while it lies in a star chart's cache window
// (-50 < x < 690, -50 < y < 450). The star-chart bounds of the zone test (-240..880,
// -240..630) reach 4206 units (23.11 degrees) beyond every point of that window, nearest at
// its lower corners, where the azimuthal equidistant projection stretches the sky across the
// radius by 1.29; less 112 units (4 pixels) for the rounding of the star's and the test
// point's projections, each within 1.7 pixels of the exact map. The 32 test points lie
// within 22.4 degrees of every star of 1900. The planisphere bounds reach less far (13.6
// degrees at the top corners of the cache window, 21.7 on the screen): there zone culling can
// hide fixed stars too, as it did in the original.
constexpr int32_t ZONE_NEIGHBOURHOOD = 4094;

// Motion kinds (header bits 5-7).
constexpr int32_t MOTION_TRACK = 0;
constexpr int32_t MOTION_UNUSED = 1;  // no position rule; never in the catalog
constexpr int32_t MOTION_LINEAR = 2;
constexpr int32_t MOTION_QUADRATIC = 3;
constexpr int32_t MOTION_POLAR_NORTH = 4;
constexpr int32_t MOTION_POLAR_NORTH_Q = 5;
constexpr int32_t MOTION_POLAR_SOUTH = 6;
constexpr int32_t MOTION_POLAR_SOUTH_Q = 7;

// Spectral classes (header bits 12-14).
constexpr int32_t SPECTRAL_OTHER = 0;
constexpr int32_t SPECTRAL_O = 1;
constexpr int32_t SPECTRAL_B = 2;
constexpr int32_t SPECTRAL_A = 3;
constexpr int32_t SPECTRAL_F = 4;
constexpr int32_t SPECTRAL_G = 5;
constexpr int32_t SPECTRAL_K = 6;
constexpr int32_t SPECTRAL_M = 7;

constexpr int32_t MAGNITUDE_VARIABLE = 15;  // magnitude class of a long-period variable

// Header of the zone test points and of the Sun: unzoned, MOTION_LINEAR, zone 0.
constexpr int16_t UNZONED_LINEAR_HEADER =
    static_cast<int16_t>(HEADER_UNZONED | (MOTION_LINEAR << HEADER_KIND_SHIFT));

// Record layout.
constexpr int32_t RECORD_WORDS = 5;            // header and four words
constexpr int32_t ACCEL_WORDS = 2;             // the accel pair of kinds 1, 3, 5, 7
constexpr int32_t TRACK_EXTRA_WORDS = 36;      // what a MOTION_TRACK record adds
constexpr int32_t TRACK_PLACE_WORDS = 24;      // the unread place pairs of a track record
constexpr int32_t TRACK_TABLE_ENTRIES = 13;    // track_table, years -120000..120000
constexpr int32_t TRACK_FIRST_YEAR = -120000;  // year of track_table entry 0
constexpr int32_t TRACK_STEP_YEARS = 20000;    // years between track_table entries
constexpr int32_t TRACK_INCL_WORD = 1 + TRACK_PLACE_WORDS;  // word offsets in a track record
constexpr int32_t TRACK_NODE_WORD = TRACK_INCL_WORD + 1;
constexpr int32_t TRACK_ARG0_WORD = TRACK_INCL_WORD + 2;
constexpr int32_t TRACK_TABLE_WORD = TRACK_INCL_WORD + 3;

// Counts.
constexpr int32_t ZONE_COUNT = 32;                                // zone test points, records 0..31
constexpr int32_t STAR_COUNT = 1615;                              // stars, the Sun apart
constexpr int32_t SUN_STAR = STAR_COUNT;                          // star number of the Sun
constexpr int32_t CATALOG_RECORDS = ZONE_COUNT + STAR_COUNT + 1;  // 1648
constexpr int32_t FIRST_STAR_WORD = ZONE_COUNT * RECORD_WORDS;    // 160

// Length in words of the record with this header word (0 for the terminating 0).
constexpr int32_t catalog_record_length(int16_t header) {
  if (header == 0) return 0;
  int32_t kind = (header >> HEADER_KIND_SHIFT) & HEADER_KIND_MASK;
  int32_t n = RECORD_WORDS;
  if (header & HEADER_ACCEL_BIT) n += ACCEL_WORDS;
  if (kind == MOTION_TRACK) n += TRACK_EXTRA_WORDS;
  return n;
}

// Field accessors of a header word.
constexpr int32_t header_zone(int16_t h) { return h & HEADER_ZONE_MASK; }
constexpr int32_t header_kind(int16_t h) { return (h >> HEADER_KIND_SHIFT) & HEADER_KIND_MASK; }
constexpr int32_t header_magnitude(int16_t h) {
  return (h >> HEADER_MAGNITUDE_SHIFT) & HEADER_MAGNITUDE_MASK;
}
constexpr int32_t header_spectral(int16_t h) {
  return (h >> HEADER_SPECTRAL_SHIFT) & HEADER_SPECTRAL_MASK;
}
