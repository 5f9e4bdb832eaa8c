// The GIF encoder and the GIF recording, driven here as the hosts drive them: every frame read
// back with giflib must be the picture it stands for, pixel for pixel; the recording keeps to
// its size limit and leaves an older file as it was until it is whole.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/graphics_memory.h"
#include "platform/host/files/gif_file.h"
#include "platform/host/pacing/host_state.h"
#include "platform/host/run/gif_recording.h"
#include "platform/machine.h"
#include "platform/machine_io.h"
#include "platform/program.h"
#include "tests/platform/host/gif_frames.h"
#include "tests/platform/host/run_util.h"

// The program's half of the seam, as far as the hosts need it.
int program_main(int, char**) { return 0; }
int program_positions_csv(char* out, int size) {
  return std::snprintf(out, static_cast<size_t>(size), "0,0,1,2\n");
}
void program_find_by_name(const char*, FoundTarget* out) { *out = FoundTarget{}; }
void program_set_start_target(const char*) {}
void program_set_labels(bool) {}
bool program_labels() { return false; }
void program_pointer_readout(int, int, PointerReadout* out) { *out = PointerReadout{}; }
bool program_panel_key_click(PanelKey, int*, int*) { return false; }
bool program_bodies_out_of_range() { return false; }

namespace {

using Picture = std::vector<uint8_t>;

void put(Picture& p, int x, int y, uint32_t rgb) {
  uint8_t* q = &p[(static_cast<size_t>(y) * SCREEN_W + x) * RGB_BYTES];
  q[0] = static_cast<uint8_t>(rgb >> 16);
  q[1] = static_cast<uint8_t>(rgb >> 8);
  q[2] = static_cast<uint8_t>(rgb);
}

Picture filled(uint32_t rgb) {
  Picture p(SCREEN_RGB_BYTES);
  for (int y = 0; y < SCREEN_H; y++)
    for (int x = 0; x < SCREEN_W; x++) put(p, x, y, rgb);
  return p;
}

// A star field of the eight colours of the standard palette over a ground, from seed.
Picture star_field(uint32_t ground, uint32_t seed, int stars) {
  static const uint32_t COLOURS[] = {0x000000, 0x0000FF, 0xFF0000, 0xFF00FF,
                                     0x00FF00, 0x00FFFF, 0xFFFF00, 0xFFFFFF};
  Picture p = filled(ground);
  for (int i = 0; i < stars; i++) {
    seed = seed * 1103515245u + 12345u;
    int x = static_cast<int>(seed >> 8) % SCREEN_W;
    seed = seed * 1103515245u + 12345u;
    int y = static_cast<int>(seed >> 8) % SCREEN_H;
    put(p, x, y, COLOURS[(seed >> 4) % 8]);
  }
  return p;
}

// Writes the encoder's bytes for the pictures (each shown delay hundredths) to path.
void encode_all(const std::string& path, const std::vector<Picture>& pictures, int delay) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  GifBytes b = gif_begin();
  ASSERT_NE(b.data, nullptr);
  std::fwrite(b.data, 1, b.size, f);
  for (const Picture& p : pictures) {
    b = gif_frame(p.data(), delay);
    ASSERT_NE(b.data, nullptr);
    std::fwrite(b.data, 1, b.size, f);
  }
  b = gif_end();
  ASSERT_NE(b.data, nullptr);
  std::fwrite(b.data, 1, b.size, f);
  std::fclose(f);
}

void expect_frames(const GifFrames& got, const std::vector<Picture>& want) {
  ASSERT_EQ(got.error, "");
  ASSERT_EQ(got.pictures.size(), want.size());
  for (size_t i = 0; i < want.size(); i++)
    EXPECT_EQ(picture_difference(got.pictures[i], want[i]), "") << "frame " << i;
}

// The frames that test each way a frame can be made: the first; one unchanged; one pixel
// changed in the far corner; a moving star field (unchanged pixels best transparent); the
// ground changing colour under the stars (a new table, every pixel changed); the old
// ground back with most stars where they were.
TEST(GifEncoder, EveryFrameIsThePictureItStandsFor) {
  std::vector<Picture> pictures;
  pictures.push_back(star_field(0x000000, 1, 3000));
  pictures.push_back(pictures.back());
  pictures.push_back(pictures.back());
  put(pictures.back(), SCREEN_W - 1, SCREEN_H - 1, 0xFFFFFF);
  for (uint32_t seed = 2; seed < 5; seed++) {
    pictures.push_back(pictures.back());
    Picture more = star_field(0x000000, seed, 300);
    for (size_t i = 0; i < more.size(); i++) pictures.back()[i] |= more[i];
  }
  pictures.push_back(star_field(0x334455, 1, 3000));  // a twilight ground: a new colour
  pictures.push_back(star_field(0x000000, 1, 2990));
  encode_all("gif_encoder.gif", pictures, 7);
  GifFrames got = read_gif_frames("gif_encoder.gif");
  expect_frames(got, pictures);
  EXPECT_TRUE(got.loops);
  EXPECT_TRUE(got.local_tables);
  for (int d : got.delays) EXPECT_EQ(d, 7);
  EXPECT_EQ(gif_choices.single, 3);  // the first, the unchanged one, and the new ground
  EXPECT_EQ(gif_choices.transparent + gif_choices.opaque + gif_choices.single,
            static_cast<int64_t>(pictures.size()));
}

// Whichever form is written, the smaller was chosen: every frame encoded both ways keeps
// the judgement by runs right, and the file is the same.
TEST(GifEncoder, TheJudgedFormIsTheSmaller) {
  std::vector<Picture> pictures;
  for (uint32_t seed = 1; seed < 12; seed++)
    pictures.push_back(star_field(0, seed % 3, 500 * seed));
  encode_all("gif_judged.gif", pictures, 4);
  gif_compare_always = true;
  encode_all("gif_compared.gif", pictures, 4);
  gif_compare_always = false;
  EXPECT_EQ(gif_choices.misjudged, 0);
  EXPECT_GT(gif_choices.compared, 0);
  EXPECT_EQ(read_file("gif_judged.gif"), read_file("gif_compared.gif"));
  expect_frames(read_gif_frames("gif_judged.gif"), pictures);
}

class GifRecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    machine_reset();
    host_state_reset();
    host_options.headless = true;
  }
  void TearDown() override { gif_size_limit = GIF_SIZE_LIMIT; }
  // Draws a few dots in colour 7 at the top of the shown page, a different row each time;
  // returns the picture then.
  Picture draw_and_show(int n) {
    for (int i = 0; i < 40; i++) gvram_put_pixel((i * 37 + n * 11) % SCREEN_W, n % SCREEN_H, 7);
    host_show_page();
    Picture p(SCREEN_RGB_BYTES);
    machine_compose_rgb(p.data());
    return p;
  }
};

// Past its size limit a recording takes no more frames, says so once, and ends whole.
TEST_F(GifRecordingTest, TheSizeLimitStopsTheFramesAndKeepsTheFileWhole) {
  gif_size_limit = 4000;
  std::remove("gif_limit.gif");
  ASSERT_TRUE(gif_recording_start("gif_limit.gif"));
  std::vector<Picture> shown;
  testing::internal::CaptureStderr();
  for (int n = 0; n < 200; n++) shown.push_back(draw_and_show(n));
  gif_recording_end();
  EXPECT_EQ(
      testing::internal::GetCapturedStderr(),
      "orb: gif_limit.gif has reached the size limit of 4000 bytes: no more frames are added\n");
  EXPECT_EQ(host_exit_status, 0);
  std::string bytes = read_file("gif_limit.gif");
  EXPECT_LE(bytes.size(), 4000u);
  GifFrames got = read_gif_frames("gif_limit.gif");
  ASSERT_EQ(got.error, "");
  ASSERT_GT(got.pictures.size(), 10u);
  ASSERT_LT(got.pictures.size(), shown.size());
  shown.resize(got.pictures.size());
  expect_frames(got, shown);
}

// A recording is written beside its name: an older file stays as it was until the recording
// ends whole, and one given up leaves nothing behind.
TEST_F(GifRecordingTest, AnOlderFileStaysUntilTheRecordingIsWhole) {
  auto leftovers = [] {
    int n = 0;
    DIR* d = opendir(".");
    while (dirent* e = readdir(d)) n += std::strncmp(e->d_name, ".gif_older.gif.orb-", 19) == 0;
    closedir(d);
    return n;
  };
  write_text("gif_older.gif", "older");
  ASSERT_TRUE(gif_recording_start("gif_older.gif"));
  draw_and_show(1);
  EXPECT_EQ(read_file("gif_older.gif"), "older");
  EXPECT_EQ(leftovers(), 1);
  gif_recording_abandon();
  EXPECT_EQ(read_file("gif_older.gif"), "older");
  EXPECT_EQ(leftovers(), 0);

  host_state_reset();
  host_options.headless = true;
  host_options.gif_every = 2;
  ASSERT_TRUE(gif_recording_start("gif_older.gif"));
  std::vector<Picture> shown;
  for (int n = 0; n < 5; n++) shown.push_back(draw_and_show(n));
  EXPECT_EQ(read_file("gif_older.gif"), "older");
  gif_recording_end();
  EXPECT_EQ(leftovers(), 0);
  // One page in two, and the screen as the recording ended when it is not the last kept.
  expect_frames(read_gif_frames("gif_older.gif"), {shown[0], shown[2], shown[4]});
}

}  // namespace
