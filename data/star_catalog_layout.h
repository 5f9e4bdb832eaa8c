// Sizes and positions fixed by the generated tables, written by tools/catalog/; do not edit.
#pragma once

#include <cstdint>

// Words of STAR_CATALOG, the terminating 0 included.
constexpr int32_t STAR_CATALOG_WORDS = 10515;

// Word index of SUN_RECORD, the Sun's record (record 1647, star 1615).
constexpr int32_t SUN_RECORD = 10509;

// Words of CONSTELLATION_LINES, the closing -3 included.
constexpr int32_t CONSTELLATION_LINE_WORDS = 879;

// Figures of the line list, entries of CONSTELLATION_FIGURES.
constexpr int32_t CONSTELLATION_FIGURE_COUNT = 84;
