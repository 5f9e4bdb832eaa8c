// PNG files through libpng. libpng reports errors by longjmp back to the setjmp in the
// function that started the work; nothing with a destructor lives between the two.
#include "platform/host/png_file.h"

#include "platform/machine_io.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

// The message of the last libpng error, kept for the caller's err.
static char png_message[MESSAGE_MAX / 2];

// libpng needs an error handler that never returns, hence the jump. The text is copied first, cut
// to fit png_message, so that png_read_rgb can still print it after the jump.
static void on_png_error(png_structp png, png_const_charp msg) {
  std::snprintf(png_message, sizeof png_message, "%s", msg);
  png_longjmp(png, 1);
}

static void on_png_warning(png_structp, png_const_charp) {}

// The errno of the write that failed, for png_write_rgb.
static int png_write_errno;

// png_error does not return: it jumps to the setjmp in png_write_rgb. The errno is stored before
// that, as the jump itself carries only the value 1.
static void on_png_write(png_structp png, png_bytep data, size_t length) {
  OutputFile* out = static_cast<OutputFile*>(png_get_io_ptr(png));
  int error = output_write(out, data, length);
  if (error != 0) {
    png_write_errno = error;
    png_error(png, "write");
  }
}

// Nothing to flush: every write goes straight to the file.
static void on_png_flush(png_structp) {}

// Takes rows from the top down with no padding, w * RGB_BYTES bytes each. Returns 0 or an errno;
// out is neither committed nor aborted here, which is left to the caller.
int png_write_rgb(OutputFile* out, const uint8_t* rgb, int w, int h) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error, on_png_warning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return ENOMEM;
  }
  // Cleared so that a failure inside libpng is not answered with the errno of an earlier picture.
  png_write_errno = 0;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    // EIO stands for an error libpng raised itself, with no failed output_write behind it.
    return png_write_errno != 0 ? png_write_errno : EIO;
  }
  png_set_write_fn(png, out, on_png_write, on_png_flush);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < h; y++) png_write_row(png, rgb + static_cast<size_t>(y) * w * RGB_BYTES);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return 0;
}

bool png_read_rgb(const char* path, uint8_t* rgb, int w, int h, char err[MESSAGE_MAX]) {
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) {
    std::snprintf(err, MESSAGE_MAX, "cannot read %.200s: %s", path, std::strerror(errno));
    return false;
  }
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error, on_png_warning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    std::fclose(f);
    std::snprintf(err, MESSAGE_MAX, "cannot read %.200s: out of memory", path);
    return false;
  }
  // From here on libpng's errors and the two jumps made below land in this branch, the one place
  // that frees the structures and closes f on failure.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    std::snprintf(err, MESSAGE_MAX, "cannot read %.100s: %.120s", path, png_message);
    return false;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  // Checked before a row is read, since the rows are placed in rgb by the caller's w and h.
  if (static_cast<int>(png_get_image_width(png, info)) != w ||
      static_cast<int>(png_get_image_height(png, info)) != h) {
    std::snprintf(png_message, sizeof png_message, "the picture is %ux%u, not %dx%d",
                  png_get_image_width(png, info), png_get_image_height(png, info), w, h);
    png_longjmp(png, 1);
  }
  // Palette and low-bit grey become 8-bit samples and transparency an alpha channel; the next
  // calls drop 16-bit depth and alpha and turn grey into RGB.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  // Gives 7 for an interlaced file, else 1. Each pass fills in more pixels of the same rows, so
  // rgb must stay untouched between passes.
  int passes = png_set_interlace_handling(png);
  // Without this call png_get_rowbytes would still give the row size from before the conversions.
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * RGB_BYTES) {
    std::snprintf(png_message, sizeof png_message, "unexpected row layout");
    png_longjmp(png, 1);
  }
  for (int p = 0; p < passes; p++)
    for (int y = 0; y < h; y++)
      png_read_row(png, rgb + static_cast<size_t>(y) * w * RGB_BYTES, nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return true;
}
