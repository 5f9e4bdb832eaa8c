// Animated GIFs read back with giflib.
#include "tests/platform/host/gif_frames.h"

#include <gif_lib.h>

#include <cstring>

#include "platform/machine_io.h"

// Opens and decodes the whole GIF with giflib, looks for the loop marker, then draws frame after
// frame onto one canvas and stores a copy after each. The first problem found goes into r.error,
// which stops the drawing, so callers check error before they trust the pictures.
GifFrames read_gif_frames(const std::string& path) {
  GifFrames r;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (gif == nullptr) {
    r.error = std::string("cannot open ") + path + ": " + GifErrorString(error);
    return r;
  }
  if (DGifSlurp(gif) != GIF_OK) {
    // gif->Error has to be read before the close, which frees gif.
    r.error = std::string("cannot read ") + path + ": " + GifErrorString(gif->Error);
    DGifCloseFile(gif, &error);
    return r;
  }
  if (gif->SWidth != SCREEN_W || gif->SHeight != SCREEN_H) r.error = "the screen is not 640 x 400";
  // giflib keeps the blocks before the first image with that image.
  int count = gif->ImageCount > 0 ? gif->SavedImages[0].ExtensionBlockCount : 0;
  const ExtensionBlock* blocks =
      gif->ImageCount > 0 ? gif->SavedImages[0].ExtensionBlocks : nullptr;
  // The loop count sits in the block after the NETSCAPE2.0 one, so the search stops one short of
  // the end.
  for (int i = 0; i + 1 < count; i++) {
    const ExtensionBlock& e = blocks[i];
    const ExtensionBlock& loop = blocks[i + 1];
    if (e.Function == APPLICATION_EXT_FUNC_CODE && e.ByteCount == 11 &&
        std::memcmp(e.Bytes, "NETSCAPE2.0", 11) == 0)
      r.loops =
          loop.ByteCount == 3 && loop.Bytes[0] == 1 && loop.Bytes[1] == 0 && loop.Bytes[2] == 0;
  }
  // Never cleared between frames: pixels a frame leaves out or marks transparent keep their
  // earlier colour, black at first.
  std::vector<uint8_t> screen(SCREEN_RGB_BYTES, 0);
  for (int f = 0; f < gif->ImageCount && r.error.empty(); f++) {
    const SavedImage& image = gif->SavedImages[f];
    const GifImageDesc& d = image.ImageDesc;
    // These values stand for a frame without a graphics control block.
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    DGifSavedExtensionToGCB(gif, f, &control);
    const ColorMapObject* map = d.ColorMap != nullptr ? d.ColorMap : gif->SColorMap;
    if (d.ColorMap == nullptr) r.local_tables = false;
    if (map == nullptr)
      r.error = "frame " + std::to_string(f) + " has no colour table";
    else if (control.DisposalMode != DISPOSE_DO_NOT && control.DisposalMode != DISPOSAL_UNSPECIFIED)
      r.error = "frame " + std::to_string(f) + " is not left in place";
    else if (d.Left < 0 || d.Top < 0 || d.Left + d.Width > SCREEN_W || d.Top + d.Height > SCREEN_H)
      r.error = "frame " + std::to_string(f) + " lies outside the screen";
    if (!r.error.empty()) break;
    for (int y = 0; y < d.Height; y++)
      for (int x = 0; x < d.Width; x++) {
        int index = image.RasterBits[y * d.Width + x];
        // Tested before the range check, so a transparent index may lie beyond the colour table.
        if (index == control.TransparentColor) continue;
        if (index >= map->ColorCount) {
          r.error = "frame " + std::to_string(f) + " has an index beyond its table";
          break;
        }
        // With Left 10, Top 2, x 3 and y 1 this is pixel 3 * 640 + 13 = 1933, byte 5799.
        uint8_t* p = &screen[((d.Top + y) * SCREEN_W + d.Left + x) * RGB_BYTES];
        p[0] = map->Colors[index].Red;
        p[1] = map->Colors[index].Green;
        p[2] = map->Colors[index].Blue;
      }
    r.pictures.push_back(screen);
    r.delays.push_back(control.DelayTime);
  }
  DGifCloseFile(gif, &error);
  return r;
}
