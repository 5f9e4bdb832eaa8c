// The system's time-zone database (Debian's tzdata): the TZif file of a zone name and the
// longitude of its principal place in zone1970.tab.
//
// Called once by main() (platform/host/main.cpp) for --zone, before anything is opened.
// The folder is the environment's TZDIR when it is set (as the C library takes it), else
// ZONEINFO_FOLDER.
#pragma once

#include "platform/host/text/message.h"
#include "platform/time_zone.h"

constexpr const char* ZONEINFO_FOLDER = "/usr/share/zoneinfo";
constexpr long ZONE_FILE_BYTES_MAX = 1 << 20;  // a TZif file or zone1970.tab larger is refused

// Reads the zone name's TZif file into *zone. A name is the database's: parts of letters,
// digits, ".", "_", "+" and "-" apart by "/", no part "." or "..", at most 255 bytes. Also
// *longitude_found and *longitude: the longitude of the zone's principal place in
// zone1970.tab, degrees east, where that file names the zone. False with one line in err
// (no newline) for a name that is not of that form, no such file, or a file read_tzif refuses.
bool zone_file_read(const char* name, TimeZone* zone, bool* longitude_found, double* longitude,
                    char err[MESSAGE_MAX]);
