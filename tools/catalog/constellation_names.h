// The constellation names table of the catalog generator: the IAU's 88 constellations from
// data/source/constellations.txt (abbreviation, name, genitive) with an ASCII form of each
// name, and for each figure of the line list the constellation it belongs to. Written as
// data/constellation_names.cpp (format: data/constellation_names.h).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Reads the list at list_path and writes the table to out_path for the figures of the line
// list, given by their names as the figure source spells them (clines.dat's "# Name" lines:
// "Bootes", "LeoMinor", "Serpens Caput") and their first word, in order; words is the length
// of the whole list. Prints one line of counts. A line of the list that cannot be read, a
// count other than 88, or a figure whose name matches no constellation stops the tool with a
// message.
void write_constellation_names(const std::string& list_path, const std::vector<std::string>& figure_names,
                               const std::vector<size_t>& figure_starts, size_t words, const std::string& out_path);
