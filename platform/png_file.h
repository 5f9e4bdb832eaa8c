// PNG files of RGB pictures, 8 bits a channel, through libpng.
//
// png_write_rgb is called by the hosts for --png and the script's "shot"
// (platform/host_output.cpp); png_read_rgb by the tests that compare pictures with their
// golden files. Neither keeps anything between calls.
#pragma once

#include <cstdint>

constexpr int PNG_ERROR_MAX = 256;  // room for one message line about a failed read or write

// Writes w x h RGB pixels (row by row, 3 bytes each) to path as an 8-bit RGB PNG.
// Returns false with a message in err when the file cannot be written.
bool png_write_rgb(const char* path, const uint8_t* rgb, int w, int h, char err[PNG_ERROR_MAX]);

// Reads the PNG at path into rgb when it is exactly w x h pixels; any bit depth or colour type
// is converted to 8-bit RGB. Returns false with a message in err for a missing or broken file
// or another size; rgb is then left in an unspecified state.
bool png_read_rgb(const char* path, uint8_t* rgb, int w, int h, char err[PNG_ERROR_MAX]);
