// Animated GIFs read back with giflib for the tests and the benchmark: every frame drawn over
// the ones before, as a viewer shows them, so that each can be compared with the picture it
// stands for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GifFrames {
  std::vector<std::vector<uint8_t>> pictures;  // 640 x 400 RGB, frame by frame, as shown
  std::vector<int> delays;                     // each frame's time, hundredths of a second
  bool loops = false;                          // the animation loops for ever (NETSCAPE2.0, 0)
  bool local_tables = true;                    // every frame has its own colour table
  std::string error;                           // why it could not be read; "" when it could
};

// Reads the GIF at path. A frame that is not left in place for the next one (disposal other
// than "do not dispose" or unspecified), or that lies outside 640 x 400, is an error.
GifFrames read_gif_frames(const std::string& path);
