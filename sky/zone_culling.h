// Zone culling: the sky is divided into 32 zones, each stood for by one fixed direction, its
// zone test point (catalog records 0..31, data/catalog_format.h). Each computation pass projects
// the 32 test points first; a zone whose point lands outside a generous rectangle around the
// screen is marked hidden in zone_flags (sky/sky_globals.h), and every star or grid point of
// that zone is then skipped without computation.
//
// Called by the sky pass (its test points run through the catalog loop, precessed like stars)
// and by the graticule pass (its test points projected as stored, as equatorial directions).
// Each pass runs its own zone test with its own bounds; nothing else reads the flags.
#pragma once

#include <cstdint>

#include "sky/sky_globals.h"

// The pass whose zone test is run: the two have different bounds.
enum ZonePass : uint8_t {
  ZONE_PASS_SKY,        // the sky pass (stars and the Sun)
  ZONE_PASS_GRATICULE,  // the graticule pass (grid points)
};

// A zone test point: the longitude and latitude words of its catalog record, binary angles.
struct ZonePoint {
  bangle_t lon, lat;
};
constexpr ZonePoint zone_point_degrees(int32_t lon, int32_t lat) {
  return {lo16(lon * UNITS_PER_DEGREE), lo16(lat * UNITS_PER_DEGREE)};
}

// ZONE_TEST_POINTS: the direction of each zone, entry z the point of zone z, every coordinate
// a whole number of degrees times UNITS_PER_DEGREE. The catalog generator (tools/catalog/)
// writes them as catalog records 0..31 (header UNZONED_LINEAR_HEADER, rates 0), where the
// passes read them.
constexpr ZonePoint ZONE_TEST_POINTS[SKY_ZONES] = {
    zone_point_degrees(0, 89),      // zone 0
    zone_point_degrees(0, 48),      // zone 1
    zone_point_degrees(0, 11),      // zone 2
    zone_point_degrees(0, -53),     // zone 3
    zone_point_degrees(-22, -19),   // zone 4
    zone_point_degrees(22, -19),    // zone 5
    zone_point_degrees(60, 53),     // zone 6
    zone_point_degrees(60, -11),    // zone 7
    zone_point_degrees(60, -48),    // zone 8
    zone_point_degrees(38, 19),     // zone 9
    zone_point_degrees(82, 19),     // zone 10
    zone_point_degrees(120, 48),    // zone 11
    zone_point_degrees(120, 11),    // zone 12
    zone_point_degrees(120, -53),   // zone 13
    zone_point_degrees(98, -19),    // zone 14
    zone_point_degrees(142, -19),   // zone 15
    zone_point_degrees(180, 53),    // zone 16
    zone_point_degrees(180, -11),   // zone 17
    zone_point_degrees(180, -48),   // zone 18
    zone_point_degrees(158, 19),    // zone 19
    zone_point_degrees(-158, 19),   // zone 20
    zone_point_degrees(-120, 48),   // zone 21
    zone_point_degrees(-120, 11),   // zone 22
    zone_point_degrees(-120, -53),  // zone 23
    zone_point_degrees(-142, -19),  // zone 24
    zone_point_degrees(-98, -19),   // zone 25
    zone_point_degrees(-60, 53),    // zone 26
    zone_point_degrees(-60, -11),   // zone 27
    zone_point_degrees(-60, -48),   // zone 28
    zone_point_degrees(-82, 19),    // zone 29
    zone_point_degrees(-38, 19),    // zone 30
    zone_point_degrees(0, -89),     // zone 31
};

// Zone of each graticule point, GRID_POINTS entries indexed by k = row * 24 + column: rows from
// declination +80 down to -80 degrees in steps of 10, columns from right ascension 0 in steps
// of 15 degrees. Values 0..31.
extern const int8_t GRID_ZONE_TABLE[GRID_POINTS];

// Marks every zone visible: the start of a pass's zone test.
void clear_zone_flags();

// Zone test of one test point. x, y: the screen position that project_to_screen gave for the
// zone's test point with PROJ_NO_CULL added to the mode. Marks the zone ZONE_HIDDEN when the
// position lies outside the pass's rectangle for the mode's family (ends included); otherwise
// the flag keeps what it holds.
// Notes: zone is 0..31; mode is the display mode 0..3, only its family bit matters. A point
// with y = OFF_CHART_Y (more than 164.8 degrees from the centre) always hides its zone.
void zone_test(int32_t zone, int16_t x, int16_t y, ZonePass pass, int16_t mode);

// True when the zone's points are skipped in the current pass.
inline bool zone_hidden(int32_t zone) { return zone_flags[zone] == ZONE_HIDDEN; }
