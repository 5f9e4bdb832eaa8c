// The names table of the catalog generator: for every star of the built-in catalog its IAU
// proper name (data/source/IAU-CSN.txt, matched by HR number, or by HD number where the IAU
// designation is not an HR one), its designation as people write it (the Bayer letter in
// Greek with its superscript, else the Flamsteed number, from the name field of bsc5.dat)
// and its V magnitude; and the Sun's entry after them. Written as data/star_names.cpp
// (format: data/star_names.h).
#pragma once

#include <string>
#include <vector>

#include "tools/catalog/bright_star_source.h"

// The designation of a star from the name field of bsc5.dat (bytes 5-14: Flamsteed number,
// Bayer abbreviation and superscript digit, constellation), in UTF-8: "58Alp Ori" gives
// "α Ori", "41The1Ori" "θ¹ Ori", "  Alp2Cen" "α² Cen", " 61    Cyg" "61 Cyg", a blank field
// "". A Bayer abbreviation that is not one of the 24 letters stops the tool.
std::string star_designation(const std::string& bsc_name_field);

// Reads the IAU list at iau_path and writes the names table for stars (the catalog's stars
// in star order) to out_path; prints one line of counts. A line of the list that cannot be
// read, or two names for one star, stops the tool with a message.
void write_star_names(const std::vector<BscStar>& stars, const std::string& iau_path, const std::string& out_path);
