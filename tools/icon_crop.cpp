// orb_icon_crop: one of ORB's application icons, cut from a picture ORB drew.
//
//   orb_icon_crop PICTURE.png X Y CROP SIZE ICON.png
//
// Cuts the CROP x CROP square whose top-left pixel is (X, Y) out of the 640 x 400 picture and
// writes it as a SIZE x SIZE PNG: each pixel repeated SIZE / CROP times where SIZE is the
// larger, and where CROP is the larger each block of CROP / SIZE pixels taken by its brightest
// pixel, so that stars and lines stay in the smaller icons. One of the two must divide the
// other. Run at build time by install/CMakeLists.txt.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/host/files/png_file.h"
#include "platform/host/text/message.h"

namespace {

constexpr int PICTURE_W = 640, PICTURE_H = 400;  // the screen ORB draws
constexpr int RGB = 3;

// The brightness by which a block's pixel is chosen: the sum of its channels.
int brightness(const uint8_t* p) { return p[0] + p[1] + p[2]; }

int fail(const char* what) {
  std::fprintf(stderr, "orb_icon_crop: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) return fail("usage: orb_icon_crop PICTURE.png X Y CROP SIZE ICON.png");
  const int x0 = std::atoi(argv[2]), y0 = std::atoi(argv[3]);
  const int crop = std::atoi(argv[4]), size = std::atoi(argv[5]);
  if (crop <= 0 || size <= 0 || x0 < 0 || y0 < 0 || x0 + crop > PICTURE_W || y0 + crop > PICTURE_H)
    return fail("the square does not lie inside the 640 x 400 picture");
  if ((size >= crop ? size % crop : crop % size) != 0)
    return fail("the crop and the icon size do not divide one another");

  static uint8_t picture[PICTURE_W * PICTURE_H * RGB];
  char err[MESSAGE_MAX];
  if (!png_read_rgb(argv[1], picture, PICTURE_W, PICTURE_H, err)) return fail(err);

  std::vector<uint8_t> icon(static_cast<size_t>(size) * size * RGB);
  const int up = size >= crop ? size / crop : 1;   // icon pixels a picture pixel
  const int down = crop > size ? crop / size : 1;  // picture pixels an icon pixel
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const uint8_t* best = nullptr;
      for (int by = 0; by < down; ++by)
        for (int bx = 0; bx < down; ++bx) {
          const int px = x0 + (x / up) * down + bx, py = y0 + (y / up) * down + by;
          const uint8_t* p = &picture[(static_cast<size_t>(py) * PICTURE_W + px) * RGB];
          if (best == nullptr || brightness(p) > brightness(best)) best = p;
        }
      uint8_t* q = &icon[(static_cast<size_t>(y) * size + x) * RGB];
      q[0] = best[0], q[1] = best[1], q[2] = best[2];
    }

  if (png_write_file(argv[6], icon.data(), size, size) != 0)
    return fail("cannot write the icon file");
  return 0;
}
