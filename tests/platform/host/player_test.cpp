// The script player of the headless host, driven as the machine drives it: one change for
// each time the program asks the mouse, "frames" counted in shown pages, and the end of the
// run once the program has taken in the last change.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/host/pacing/event_queue.h"
#include "platform/host/pacing/host_state.h"
#include "platform/machine.h"
#include "platform/machine_io.h"
#include "platform/mouse.h"
#include "platform/ports.h"
#include "platform/program.h"
#include "tests/platform/host/run_util.h"

// The program's half of the seam, as far as the player needs it.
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

class Player : public ::testing::Test {
 protected:
  void SetUp() override {
    machine_reset();
    host_state_reset();
    host_options.headless = true;
  }
  // Reads text as the script; each test has a file of its own (they may run side by side).
  void load(const std::string& text) {
    path = std::string("player_") +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".script";
    write_text(path, text);
    host_options.script_path = path.c_str();
    char err[MESSAGE_MAX];
    ASSERT_TRUE(script_read(path.c_str(), &host_script, err)) << err;
  }
  std::string path;
};

TEST_F(Player, OneChangeEachTimeTheProgramHasTakenInTheLastFromItsFirstWait) {
  load("click 10 20\nrclick 30 40\n");
  host_poll(false);  // start-up queries see nothing of the script
  EXPECT_EQ(mouse_state.x, 0);
  host_poll(true);
  EXPECT_EQ(mouse_state.x, 10);
  EXPECT_EQ(mouse_state.y, 20);
  EXPECT_FALSE(mouse_state.down[0]);
  host_poll(false);  // the program goes on without waiting: the move is not taken in yet
  EXPECT_FALSE(mouse_state.down[0]);
  host_poll(true);
  EXPECT_TRUE(mouse_state.down[0]);
  host_poll(false);
  host_poll(false);
  EXPECT_TRUE(mouse_state.down[0]) << "held down for the queries after the wait that saw it";
  host_show_page();
  host_poll(false);  // a page shown: the program has taken the press in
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
  // A continuous run: the page after the move takes it in, then two more pages pass.
  for (int page = 0; page < 3; page++) {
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
  EXPECT_EQ(read_file("player_a.csv"), "star,hr,x,y,name,designation,drawn\n0,0,1,2\n");
  EXPECT_EQ(host_exit_status, 0);
}

// The queue the hosts hand their changes through: the person's motions become one change,
// the script's stay apart, a change that changes nothing is passed over, and the next change
// waits until the program has taken in the last.
TEST_F(Player, TheQueueMergesThePersonsMotionsAndKeepsThePace) {
  script_player.started = true;  // the program has waited for the mouse once
  queue_person_move(10, 10);
  queue_person_move(11, 12);  // replaces the motion before it
  queue_button(MOUSE_LEFT, true, true);
  queue_person_move(20, 20);  // after a button: a change of its own
  queue_person_move(21, 22);
  queue_move(30, 30);                     // the script's moves are kept as they are
  queue_person_move(40, 40);              // nor is a script move replaced by the person's
  queue_move(40, 40);                     // no change by the time it comes
  queue_button(MOUSE_LEFT, true, false);  // already down: no change
  queue_button(MOUSE_LEFT, false, false);
  EXPECT_EQ(event_queue.count, 8);
  std::vector<std::string> seen;
  MouseChange given;
  for (int poll = 0; poll < 20 && event_queue.count > 0; poll++) {
    ASSERT_TRUE(queue_deliver(true, &given));
    seen.push_back(std::to_string(mouse_state.x) + "," + std::to_string(mouse_state.y) +
                   (mouse_state.down[MOUSE_LEFT] ? " down" : ""));
    EXPECT_EQ(given.kind == CHANGE_MOVE ? given.x : mouse_state.x, mouse_state.x)
        << "the change handed over is the one given back";
    EXPECT_FALSE(queue_deliver(false, &given)) << "not taken in yet";
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"11,12", "11,12 down", "21,22 down", "30,30 down",
                                            "40,40 down", "40,40"}));
  EXPECT_EQ(mouse_state.presses[MOUSE_LEFT], 1);
  queue_move(1, 1);
  EXPECT_FALSE(queue_deliver(false, &given));
  host_show_page();  // a page shown: the last change is taken in
  EXPECT_TRUE(queue_deliver(false, &given));
  EXPECT_EQ(given.kind, CHANGE_MOVE);
  EXPECT_EQ(mouse_state.x, 1);
  for (int i = 0; i < EVENT_QUEUE_MAX + 5; i++) queue_move(i % 2, 0);
  EXPECT_EQ(event_queue.count, EVENT_QUEUE_MAX) << "a full queue takes no more";
  EXPECT_EQ(queue_room(), 0);
}

// The person's changes go where the script player would hand over its own: nothing before the
// program's first wait, then at a wait, or at the first poll after a page was shown; a poll
// later in the same frame leaves them queued.
TEST_F(Player, ThePersonsChangesGoWhereTheScriptsWould) {
  load("frames 1000000000\n");  // keeps the run going while the person's changes come
  queue_person_move(10, 10);
  queue_button(MOUSE_LEFT, true, true);
  host_poll(false);  // start-up: the program has not waited yet
  host_show_page();
  host_poll(false);
  EXPECT_EQ(mouse_state.x, 0) << "nothing before the program's first wait";
  host_poll(true);
  EXPECT_EQ(mouse_state.x, 10);
  host_poll(false);  // the same frame: the move is not taken in yet
  EXPECT_FALSE(mouse_state.down[MOUSE_LEFT]);
  host_show_page();
  host_poll(false);
  EXPECT_TRUE(mouse_state.down[MOUSE_LEFT]) << "the first poll after the page";
  host_show_page();
  host_poll(false);  // the first poll after this page finds nothing queued
  queue_button(MOUSE_LEFT, false, true);
  host_poll(false);
  host_poll(false);
  EXPECT_TRUE(mouse_state.down[MOUSE_LEFT]) << "later polls of the frame leave it queued";
  host_show_page();
  host_poll(false);
  EXPECT_FALSE(mouse_state.down[MOUSE_LEFT]);
  queue_person_move(30, 30);
  host_poll(true);  // a wait takes it at once
  EXPECT_EQ(mouse_state.x, 30);
}

// ---- The program's own ways of asking the mouse -----------------------------------------

constexpr int LOOP_FRAMES_MAX = 1000;  // a loop that runs longer has lost the end of the script

// What a loop made of the script: each click it acted on as "L x y" or "R x y", "stop" for the
// click that stopped a continuous run, and the pages shown during runs.
struct LoopSeen {
  std::vector<std::string> clicks;
  int run_pages;
};

std::string click_word(const char* button, int16_t x, int16_t y) {
  return std::string(button) + " " + std::to_string(x) + " " + std::to_string(y);
}

// The main loop's phases as far as they touch the mouse: the draw phase shows a page (unless
// pages is false, as with a menu bar open), the run check, and the input wait with its wait
// for a release, its wait for a button change and its status query. A left click on the fast
// forward button (row 9, x 97..123) starts a continuous run.
LoopSeen main_loop(bool pages) {
  LoopSeen seen{};
  int run_mode = 0;
  for (int frame = 0; frame < LOOP_FRAMES_MAX && !machine_end_requested(); frame++) {
    if (pages || run_mode != 0) port_out(PORT_DISPLAY_PAGE, 0);
    if (run_mode != 0) seen.run_pages++;
    if (run_mode == 0) mouse_wait_release();
    if (run_mode == 1) {
      run_mode = 2;
      mouse_wait_release();
    }
    if (run_mode == 2) {
      int16_t left, left_count, right, right_count, x, y;
      mouse_left_press(&left, &left_count, &x, &y);
      mouse_right_press(&right, &right_count, &x, &y);
      if (left_count + right_count + (left != 0) + (right != 0) > 0) {
        seen.clicks.push_back("stop");
        run_mode = 0;
        mouse_wait_release();
      }
      if (run_mode != 0) continue;
    }
    mouse_wait_release();
    mouse_show();
    int16_t left = BUTTON_UP, right = BUTTON_UP;
    while (left == 0 && right == 0 && !machine_end_requested())
      mouse_wait_change(nullptr, nullptr, &left, &right);
    int16_t x, y;
    mouse_status(&x, &y, &left, &right);
    mouse_hide();
    if (machine_end_requested()) break;
    if (left != 0) {
      seen.clicks.push_back(click_word("L", x, y));
      if (y / 16 == 8 && x > 96 && x < 124) {
        run_mode = 1;
        int16_t a, b, c, d;
        mouse_left_press(&a, &b, &c, &d);  // the counts start again with the run
        mouse_right_press(&a, &b, &c, &d);
      }
    }
    if (right != 0) seen.clicks.push_back(click_word("R", x, y));
  }
  return seen;
}

TEST_F(Player, TheMainLoopSeesEveryClickOnce) {
  struct Case {
    const char* script;
    std::vector<std::string> clicks;
    int run_pages;
  } cases[] = {
      {"click 10 20\n", {"L 10 20"}, 0},
      {"click 10 20\nclick 30 40\nclick 50 60\n", {"L 10 20", "L 30 40", "L 50 60"}, 0},
      {"rclick 5 6\nclick 7 8\nrclick 9 10\n", {"R 5 6", "L 7 8", "R 9 10"}, 0},
      {"move 70 80\ndown left\nmove 90 95\nup left\n", {"L 70 80"}, 0},
      {"down left\ndown right\nup left\nup right\n", {"L 0 0"}, 0},
      // A continuous run, stopped by a click after some pages, and the click after it: the
      // run's pages take in the release of the click that started it, start the frames wait,
      // pass its 5 pages and take in the stopping click's move; its press stops the run.
      {"click 100 136\nframes 5\nclick 300 200\nclick 10 10\n",
       {"L 100 136", "stop", "L 10 10"},
       8},
      // A click at once after the one that started the run stops it too.
      {"click 100 136\nclick 300 200\nclick 10 10\n", {"L 100 136", "stop", "L 10 10"}, 3},
      {"click 100 136\nframes 2\nrclick 300 200\n", {"L 100 136", "stop"}, 5},
  };
  for (bool pages : {true, false})
    for (const Case& c : cases) {
      SetUp();
      load(c.script);
      LoopSeen seen = main_loop(pages);
      EXPECT_EQ(seen.clicks, c.clicks) << c.script << (pages ? "" : "(no pages)");
      EXPECT_EQ(seen.run_pages, c.run_pages) << c.script;
      EXPECT_TRUE(machine_end_requested()) << c.script;
    }
}

// The test card's way: wait for a button change, then read both press counts; a count above
// 0 is one click. Back-to-back clicks must each count, whether the program shows a page for
// each or not.
TEST_F(Player, PressCountsSeeBackToBackClicksApart) {
  for (int clicks : {3, 6, 100})
    for (bool pages : {true, false}) {
      SetUp();
      std::string script;
      for (int i = 0; i < clicks; i++) script += "click " + std::to_string(i) + " 7\n";
      load(script);
      int seen = 0;
      int16_t left = BUTTON_UP, right = BUTTON_UP;
      for (int n = 0; n < 10 * clicks && !machine_end_requested(); n++) {
        mouse_wait_change(nullptr, nullptr, &left, &right);
        int16_t state, count, x, y;
        mouse_right_press(&state, &count, &x, &y);
        EXPECT_EQ(count, 0);
        mouse_left_press(&state, &count, &x, &y);
        if (count > 0) {
          EXPECT_EQ(count, 1);
          EXPECT_EQ(x, seen) << "the press of click " << seen;
          seen++;
          if (pages) port_out(PORT_DISPLAY_PAGE, 0);
        }
      }
      EXPECT_EQ(seen, clicks) << (pages ? "" : "(no pages)");
      EXPECT_TRUE(machine_end_requested());
    }
}

}  // namespace
