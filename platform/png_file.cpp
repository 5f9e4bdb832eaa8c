// PNG files through libpng. libpng reports errors by longjmp back to the setjmp in the
// function that started the work; nothing with a destructor lives between the two.
#include "platform/png_file.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

// The message of the last libpng error, kept for the caller's err.
static char png_message[PNG_ERROR_MAX / 2];

// The text is copied before the jump because msg may not outlive the libpng call that raised it;
// 127 characters are kept at most. libpng requires that an error handler never return, and the 1
// makes setjmp yield nonzero, which selects the cleanup branch.
static void on_png_error(png_structp png, png_const_charp msg) {
  std::snprintf(png_message, sizeof png_message, "%s", msg);
  png_longjmp(png, 1);
}

// An empty handler, since with nullptr libpng would print its warnings to stderr.
static void on_png_warning(png_structp, png_const_charp) {}

bool png_write_rgb(const char* path, const uint8_t* rgb, int w, int h, char err[PNG_ERROR_MAX]) {
  std::FILE* f = std::fopen(path, "wb");
  if (f == nullptr) {
    std::snprintf(err, PNG_ERROR_MAX, "cannot write %.200s: %s", path, std::strerror(errno));
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error,
                                            on_png_warning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // One test covers both failures, as info is also null when png is.
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    std::fclose(f);
    std::snprintf(err, PNG_ERROR_MAX, "cannot write %.200s: out of memory", path);
    return false;
  }
  // png, info and f are set before setjmp and unchanged until the work is over, so their values
  // still hold after a jump.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    // The two limits keep both parts in err: 13 + 100 + 2 + 120 characters, below 256.
    std::snprintf(err, PNG_ERROR_MAX, "cannot write %.100s: %.120s", path, png_message);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < h; y++) png_write_row(png, rgb + static_cast<size_t>(y) * w * 3);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only here, so a full disk can first show as a failed close.
  if (std::fclose(f) != 0) {
    std::snprintf(err, PNG_ERROR_MAX, "cannot write %.200s: %s", path, std::strerror(errno));
    return false;
  }
  return true;
}

bool png_read_rgb(const char* path, uint8_t* rgb, int w, int h, char err[PNG_ERROR_MAX]) {
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) {
    std::snprintf(err, PNG_ERROR_MAX, "cannot read %.200s: %s", path, std::strerror(errno));
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error,
                                           on_png_warning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    std::fclose(f);
    std::snprintf(err, PNG_ERROR_MAX, "cannot read %.200s: out of memory", path);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    std::snprintf(err, PNG_ERROR_MAX, "cannot read %.100s: %.120s", path, png_message);
    return false;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  // Checked before any row is decoded, because rgb has room for w x h pixels only.
  if (static_cast<int>(png_get_image_width(png, info)) != w ||
      static_cast<int>(png_get_image_height(png, info)) != h) {
    std::snprintf(png_message, sizeof png_message, "the picture is %ux%u, not %dx%d",
                  png_get_image_width(png, info), png_get_image_height(png, info), w, h);
    // Joins the libpng errors in the setjmp branch above, which frees everything and reports
    // png_message.
    png_longjmp(png, 1);
  }
  png_set_expand(png);
  png_set_strip_16(png);
  // Alpha is dropped, not blended, including alpha that the expansion made from a transparency
  // chunk.
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // The row size after the conversions, 1920 bytes for w = 640; a longer row would overrun its
  // place in rgb.
  if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 3) {
    std::snprintf(png_message, sizeof png_message, "unexpected row layout");
    png_longjmp(png, 1);
  }
  // An interlaced file takes 7 passes over the same rows, each filling in more pixels, so rgb must
  // keep its contents between them.
  for (int p = 0; p < passes; p++)
    for (int y = 0; y < h; y++)
      png_read_row(png, rgb + static_cast<size_t>(y) * w * 3, nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return true;
}
