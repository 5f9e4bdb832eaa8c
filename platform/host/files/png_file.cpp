// PNG files through libpng's simplified interface (png_image): the picture is compressed into
// memory and written through the output file a PNG chunk at a time, as a streaming writer
// writes it; a file is read in one call.
#include "platform/host/files/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "platform/machine_io.h"

constexpr size_t PNG_SIGNATURE_BYTES = 8;
constexpr size_t PNG_CHUNK_FRAME_BYTES = 12;  // a chunk's length, type and CRC around its data

// Writes the PNG in memory (png, size bytes, as libpng made it) to out: the signature, then
// each chunk whole. Returns 0 or the errno of the write that failed.
static int write_chunks(OutputFile* out, const uint8_t* png, size_t size) {
  size_t at = PNG_SIGNATURE_BYTES;
  int error = output_write(out, png, at);
  while (error == 0 && at < size) {
    const size_t length = (size_t{png[at]} << 24) | (size_t{png[at + 1]} << 16) |
                          (size_t{png[at + 2]} << 8) | size_t{png[at + 3]};
    const size_t chunk = length + PNG_CHUNK_FRAME_BYTES;
    const size_t n = chunk <= size - at ? chunk : size - at;
    error = output_write(out, png + at, n);
    at += n;
  }
  return error;
}

int png_write_rgb(OutputFile* out, const uint8_t* rgb, int w, int h) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGB;
  // Room for the largest PNG the picture can become, so that one pass writes it.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::unique_ptr<uint8_t[]> png(new (std::nothrow) uint8_t[size]);
  if (png == nullptr) return ENOMEM;
  const bool written = png_image_write_to_memory(&image, png.get(), &size, 0, rgb, 0, nullptr);
  // libpng says "out of memory" in the message of an allocation it could not make.
  const bool out_of_memory = !written && std::strstr(image.message, "out of memory") != nullptr;
  png_image_free(&image);
  if (!written) return out_of_memory ? ENOMEM : EIO;
  return write_chunks(out, png.get(), size);
}

int png_write_file(const char* path, const uint8_t* rgb, int w, int h) {
  OutputFile f;
  int error = output_open(&f, path);
  if (error != 0) return error;
  error = png_write_rgb(&f, rgb, w, h);
  if (error != 0) {
    output_abort(&f);
    return error;
  }
  return output_commit(&f);
}

bool png_read_rgb(const char* path, uint8_t* rgb, int w, int h, char err[MESSAGE_MAX]) {
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) {
    std::snprintf(err, MESSAGE_MAX, "cannot read %.200s: %s", path, std::strerror(errno));
    return false;
  }
  std::fclose(f);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) {
    std::snprintf(err, MESSAGE_MAX, "cannot read %.100s: %.120s", path, image.message);
    png_image_free(&image);
    return false;
  }
  if (static_cast<int>(image.width) != w || static_cast<int>(image.height) != h) {
    std::snprintf(err, MESSAGE_MAX, "cannot read %.100s: the picture is %ux%u, not %dx%d", path,
                  image.width, image.height, w, h);
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGB;  // any bit depth or colour type as 8-bit RGB
  if (!png_image_finish_read(&image, nullptr, rgb, 0, nullptr)) {
    std::snprintf(err, MESSAGE_MAX, "cannot read %.100s: %.120s", path, image.message);
    png_image_free(&image);
    return false;
  }
  return true;
}
