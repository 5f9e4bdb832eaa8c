// PNG files of RGB pictures, 8 bits a channel, through libpng.
//
// png_write_rgb is called by the output files (platform/host/run/run_files.cpp) for --png and the
// script's "shot"; png_write_file by the icon cutter (tools/icon_crop.cpp) and the tests that
// write pictures; png_read_rgb by the tests that compare pictures with their golden files.
// None keeps anything between calls.
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/host/files/output_file.h"
#include "platform/host/text/message.h"

// Writes w x h RGB pixels (row by row, 3 bytes each) as an 8-bit RGB PNG to out, open
// (output_open); out is neither committed nor aborted. Returns 0, or the errno of the write
// that failed (ENOMEM when libpng has no memory, EIO for any other failure of libpng's own).
int png_write_rgb(OutputFile* out, const uint8_t* rgb, int w, int h);

// Writes w x h RGB pixels as a PNG file at path, whole or not at all (output_open, then
// png_write_rgb, then output_commit). Returns 0, or the errno of what failed; the older file
// at path is then left as it was.
int png_write_file(const char* path, const uint8_t* rgb, int w, int h);

// Reads the PNG at path into rgb when it is exactly w x h pixels; any bit depth or colour type
// is converted to 8-bit RGB. Returns false with a message in err for a missing or broken file
// or another size; rgb is then left in an unspecified state.
bool png_read_rgb(const char* path, uint8_t* rgb, int w, int h, char err[MESSAGE_MAX]);
