// The Yale Bright Star Catalogue as the tools read it (data/source/bsc5.dat; its columns are
// listed in data/source/README.md): one record a star, the places in radians, the motion in
// the catalogue's own units. The catalog generator (tools/catalog/) builds the star table
// from it; the accuracy report (tools/accuracy/) measures the program's sky against it.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

// The name that begins every message of the tool that reads the sources ("orb_catalog",
// "orb_accuracy"), defined once in each tool's main file.
extern const char* const TOOL_NAME;

struct BscStar {
  int hr = 0;
  int hd = 0;
  std::string name;      // Flamsteed number, Bayer letter, constellation
  std::string variable;  // variable-star designation
  std::string sptype;
  int v100 = 0;                       // V in hundredths of a magnitude
  double ra1900 = 0, dec1900 = 0;     // B1900 mean place, radians
  double ra2000 = 0, dec2000 = 0;     // J2000 mean place, radians
  double pmra = 0, pmde = 0;          // arcsec/yr (pmra on the sky, times cos dec)
  double parallax = 0;                // arcsec; blank, zero or negative ones are replaced
  double rv = 0;                      // km/s
  bool statistical_parallax = false;  // the parallax is the class's statistical one
};

constexpr size_t LINE_MAX_BYTES = 1024;  // longer than any line of either source

// One line of a source file, with where it stands, for the messages.
struct SourceLine {
  std::string path;
  int number = 0;  // counted from 1
  std::string text;
};

// Reads the next line of a source file into at->text, without its newline; false at the end
// of the file. A line longer than LINE_MAX_BYTES stops the tool: neither source has one, and
// an endless line (a device, a binary file) must not fill the memory.
bool read_line(std::istream& in, SourceLine* at);

// Columns first..last (counted from 1) of a fixed-width line, blank when beyond its end.
std::string field(const std::string& line, size_t first, size_t last);

// The text without its leading and trailing blanks.
std::string trim(const std::string& s);

// The stars of bsc5.dat that have a V magnitude and a J2000 place, in the order of the file.
// A line that cannot be read stops the tool with a message naming the line and the bytes.
std::vector<BscStar> read_bsc(const std::string& path);

// Spectral class (SPECTRAL_* of data/catalog_format.h) from the first letter of the type; a
// lower-case luminosity prefix (g giant, d dwarf, sd subdwarf, c supergiant) is not the type
// letter and is passed over.
int spectral_class(const std::string& sp);
