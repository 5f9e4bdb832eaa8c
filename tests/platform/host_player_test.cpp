// The script player of the headless host, driven as the machine drives it: one change for
// each time the program asks the mouse, "frames" counted in shown pages, and the end of the
// run once the program has taken in the last change.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/host.h"
#include "platform/host_state.h"
#include "platform/machine.h"
#include "tests/platform/host_run_util.h"

// The program's half of the seam, as far as the player needs it.
int program_main(int, char**) { return 0; }
int program_positions_csv(char* out, int size) {
  return std::snprintf(out, static_cast<size_t>(size), "0,0,1,2\n");
}

namespace {

class Player : public ::testing::Test {
 protected:
  void SetUp() override {
    machine_reset();
    host_options = HostOptions{};
    host_options.headless = true;
    host_script = MouseScript{};
    host_script_started = false;
    host_script_next = 0;
    host_frames_seen = 0;
    host_frames_until = -1;
    host_pages_shown = 0;
    host_pages_at_event = -1;
    host_run_ended = false;
    host_exit_status = 0;
  }
  // Reads text as the script; each test has a file of its own (they may run side by side).
  void load(const std::string& text) {
    path = std::string("player_") +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".script";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    host_options.script_path = path.c_str();
    char err[SCRIPT_ERROR_MAX];
    ASSERT_TRUE(script_read(path.c_str(), &host_script, err)) << err;
  }
  std::string path;
};

TEST_F(Player, OneChangeEachTimeTheProgramAsksFromItsFirstWait) {
  load("click 10 20\nrclick 30 40\n");
  host_poll(false);  // start-up queries see nothing of the script
  EXPECT_EQ(mouse_state.x, 0);
  host_poll(true);
  EXPECT_EQ(mouse_state.x, 10);
  EXPECT_EQ(mouse_state.y, 20);
  EXPECT_FALSE(mouse_state.down[0]);
  host_poll(false);
  EXPECT_TRUE(mouse_state.down[0]);
  host_poll(false);
  EXPECT_FALSE(mouse_state.down[0]);
  EXPECT_EQ(mouse_state.presses[0], 1);
  host_poll(true);
  EXPECT_EQ(mouse_state.x, 30);
  host_poll(true);
  EXPECT_TRUE(mouse_state.down[1]);
  host_poll(true);
  EXPECT_FALSE(mouse_state.down[1]);
  EXPECT_FALSE(machine_end_requested());
  host_poll(true);  // nothing left and the program waits again: the run ends
  EXPECT_TRUE(host_run_ended);
  EXPECT_TRUE(machine_end_requested());
}

TEST_F(Player, TheRunEndsOnceTheProgramHasTakenInTheLastChange) {
  load("move 5 5\n");
  host_poll(true);
  EXPECT_EQ(mouse_state.x, 5);
  host_poll(false);  // the program still handles the move
  host_poll(false);
  EXPECT_FALSE(machine_end_requested());
  host_show_page();  // it has shown what it made of it
  host_poll(false);
  EXPECT_TRUE(machine_end_requested());

  // Without any script the run ends at the first wait.
  SetUp();
  host_poll(false);
  EXPECT_FALSE(machine_end_requested());
  host_poll(true);
  EXPECT_TRUE(machine_end_requested());
}

TEST_F(Player, FramesCountShownPagesAndEndWhenTheProgramWaits) {
  load("frames 3\nmove 7 8\nframes 2\nmove 9 9\n");
  host_poll(true);  // a waiting program shows no pages: the first wait is given up
  EXPECT_EQ(mouse_state.x, 7);
  // A continuous run: the next move comes only after two more pages.
  for (int page = 0; page < 2; page++) {
    host_poll(false);
    EXPECT_EQ(mouse_state.x, 7) << page;
    host_show_page();
  }
  host_poll(false);
  EXPECT_EQ(mouse_state.x, 9);
}

TEST_F(Player, FileStepsWriteAtTheirPlaceInTheScript) {
  load("move 1 1\ntext player_a.txt\npositions player_a.csv\nshot player_a.png\nmove 2 2\n");
  std::remove("player_a.txt");
  host_poll(true);
  bool written;
  read_file("player_a.txt", &written);
  EXPECT_FALSE(written);  // not yet: the first move was this poll's change
  host_poll(true);
  EXPECT_EQ(mouse_state.x, 2);
  read_file("player_a.txt", &written);
  EXPECT_TRUE(written);
  read_file("player_a.png", &written);
  EXPECT_TRUE(written);
  EXPECT_EQ(read_file("player_a.csv"), "star,hr,x,y\n0,0,1,2\n");
  EXPECT_EQ(host_exit_status, 0);
}

}  // namespace
