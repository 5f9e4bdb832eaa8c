// Animated GIF of the pictures a person sees, encoded through giflib, one frame at a time.
//
// The encoder keeps the last frame's picture and nothing else of the frames before it; it
// makes bytes in its own fixed buffers and never touches a file. The GIF recording
// (platform/host/run/gif_recording.h) writes them out in the order they were made:
// gif_begin, then gif_frame for each frame, then gif_end. Tests and the benchmark call the
// encoder directly. One animation at a time.
//
// What a frame holds, lossless: the picture's own colours (the machine shows 12-bit colours,
// at most 16 palette entries and 8 text colours at once) in a local colour table of the
// frame, so that a palette that changes between frames (the twilight shade) is kept exactly;
// only the rectangle of the pixels that changed since the frame before; and in it the
// pixels that did not change either as the transparent index or as their colour, whichever
// of the two frames is smaller: the one with clearly fewer runs of one index along its rows,
// else the smaller of both as giflib makes them. Every frame is left in place for the next one to
// be drawn over (disposal "do not dispose"), and the animation loops for ever.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/machine_io.h"

// Bytes the encoder made, valid until its next call; data is null when giflib failed (it has
// no memory), and the animation can then only be given up (gif_end).
struct GifBytes {
  const uint8_t* data;
  size_t size;
};

// Starts an animation of 640 x 400 pictures that loops for ever: the bytes that open the
// file (signature, screen, the loop).
GifBytes gif_begin();

// Whether rgb (640 x 400, as machine_compose_rgb makes it) differs from the last frame
// (true before the first).
bool gif_differs(const uint8_t rgb[SCREEN_RGB_BYTES]);

// The next frame: rgb shown for delay_cs (1..GIF_DELAY_MAX of platform/host/text/cmdline.h)
// hundredths of a second. A
// picture equal to the last frame still takes its time, as a frame of one transparent pixel.
GifBytes gif_frame(const uint8_t rgb[SCREEN_RGB_BYTES], int delay_cs);

// Ends the animation: the trailer's byte, and giflib's memory released. Also gives up an
// animation whose bytes are not written (data null then); nothing happens without one.
GifBytes gif_end();

// How the frames of the animation were made, for the benchmark and the tests.
struct GifChoices {
  int64_t transparent;  // frames written in the transparent form
  int64_t opaque;       // in the opaque form
  int64_t single;       // frames with one form only (the first, nothing or everything changed)
  int64_t compared;     // frames encoded in both forms to keep the smaller
  int64_t misjudged;    // with gif_compare_always: frames whose form judged by the runs was
                        // the larger one
};
extern GifChoices gif_choices;  // since gif_begin

// Set by the benchmark and the tests: every frame is encoded in both forms, to check the
// judgement by runs (gif_choices.misjudged); what is written stays the same.
extern bool gif_compare_always;
