// The mouse driver's contract, with events fed one per host_poll as the scripted host does.
#include "platform/machine.h"
#include "platform/machine_io.h"
#include "platform/mouse.h"
#include "platform/program.h"
#include "tests/platform/machine_test_host.h"

#include <gtest/gtest.h>

namespace {

constexpr int LEFT = MOUSE_LEFT, RIGHT = MOUSE_RIGHT;

// Each test starts with an empty event queue and an open driver. A wait that uses up the queue
// sets test_host.starved instead of hanging, so the check after the test is what catches a wait
// that should have returned earlier.
class Mouse : public ::testing::Test {
 protected:
  void SetUp() override {
    test_host_reset();
    ASSERT_EQ(mouse_open(), -1);
  }
  void TearDown() override {
    EXPECT_FALSE(test_host.starved) << "a wait ran past the queued events";
  }
};

TEST_F(Mouse, StatusSeesOneChangeAtATime) {
  test_host_move(700, -5);  // clamped to the screen
  test_host_button(LEFT, true);
  test_host_button(LEFT, false);
  int16_t x = 1, y = 1, l = 1, r = 1;
  // Each status call may take in only one queued event. The first sees the move, so LEFT still
  // reads up although its press is already queued; a driver that drained the queue would lose the
  // short click.
  mouse_status(&x, &y, &l, &r);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(l, BUTTON_UP);
  mouse_status(&x, &y, &l, &r);
  EXPECT_EQ(l, BUTTON_DOWN);
  EXPECT_EQ(r, BUTTON_UP);
  mouse_status(&x, &y, &l, &r);
  EXPECT_EQ(l, BUTTON_UP);
  EXPECT_EQ(test_host_pending(), 0);
}

TEST_F(Mouse, PressCountsSinceTheLastQueryAndTheLastPressPosition) {
  test_host_move(10, 20);
  test_host_button(RIGHT, true);
  test_host_button(RIGHT, false);
  test_host_move(30, 40);
  test_host_button(RIGHT, true);
  test_host_button(LEFT, true);
  // Six polls for six queued events, so both RIGHT presses have arrived before the first query:
  // count 2, at the place of the second, (30, 40).
  for (int i = 0; i < 6; ++i) host_poll(false);  // delivered while the program was busy
  int16_t state, count, x, y;
  mouse_right_press(&state, &count, &x, &y);
  EXPECT_EQ(state, BUTTON_DOWN);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 40);
  mouse_right_press(&state, &count, &x, &y);
  EXPECT_EQ(count, 0) << "counted since the last query";
  EXPECT_EQ(x, 30) << "the last press position stays";
  mouse_left_press(&state, &count, &x, &y);
  EXPECT_EQ(state, BUTTON_DOWN);
  EXPECT_EQ(count, 1) << "each button has its own count";
  mouse_host_button(LEFT, true);  // still down: not a new press
  mouse_left_press(&state, &count, &x, &y);
  EXPECT_EQ(count, 0);
}

TEST_F(Mouse, WaitChangeWatchesOnlyItsNonNullArguments) {
  test_host_move(100, 100);
  test_host_move(100, 150);  // y is not watched
  test_host_button(RIGHT, true);
  int16_t left = 0, right = 0;
  // The arguments carry the caller's last known values in and the current ones out; the wait ends
  // when a watched one differs.
  mouse_wait_change(nullptr, nullptr, &left, &right);
  EXPECT_EQ(right, BUTTON_DOWN);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(test_host_pending(), 0) << "the moves did not end the wait";

  int16_t x = 100, y = 100;
  // Nothing is queued here, so y = 100 against the pointer's 150 must end the call at once;
  // blocking would starve the host.
  mouse_wait_change(&x, &y, nullptr, nullptr);  // the pointer is at (100, 150) already
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 150);
  test_host_move(5, 150);
  mouse_wait_change(&x, &y, nullptr, nullptr);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 150);

  int polls = test_host.polls;
  mouse_wait_change(nullptr, nullptr, nullptr, nullptr);  // nothing watched: returns
  EXPECT_LE(test_host.polls, polls + 1);
}

TEST_F(Mouse, WaitReleaseAndTheEnd) {
  test_host_button(LEFT, true);
  test_host_button(RIGHT, true);
  test_host_button(LEFT, false);
  test_host_button(RIGHT, false);
  // No button is down yet, as all four events are still queued, so the wait must take in events
  // before it judges. After LEFT goes up RIGHT is still held, which keeps it waiting until the
  // last event.
  mouse_wait_release();
  EXPECT_EQ(test_host_pending(), 0);
  EXPECT_FALSE(mouse_state.down[LEFT] || mouse_state.down[RIGHT]);

  test_host_button(LEFT, true);
  test_host_end();
  mouse_wait_release();  // held down, but the person ended the program
  EXPECT_TRUE(machine_end_requested());
  int16_t left = BUTTON_DOWN;
  // left already equals the button's state, so no change can end this wait; the end request must,
  // and it leaves left as it was.
  mouse_wait_change(nullptr, nullptr, &left, nullptr);
  EXPECT_EQ(left, BUTTON_DOWN);
}

TEST_F(Mouse, PointerShowHideMoveAndClose) {
  int x, y;
  bool shown;
  mouse_show();
  mouse_show();
  mouse_hide();
  machine_pointer(&x, &y, &shown);
  EXPECT_FALSE(shown) << "repeated shows are undone by one hide";
  mouse_show();
  mouse_move_to(320, 200);
  machine_pointer(&x, &y, &shown);
  EXPECT_EQ(x, 320);
  EXPECT_EQ(y, 200);
  EXPECT_TRUE(shown);
  EXPECT_EQ(test_host.pointer_moves, 1) << "the host is told, to move the person's cursor too";
  mouse_move_to(-4, 1000);
  machine_pointer(&x, &y, &shown);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 399);
  EXPECT_EQ(test_host.moved_x, 0) << "the host is told the place as clamped";
  EXPECT_EQ(test_host.moved_y, 399);
  mouse_close();
  machine_pointer(&x, &y, &shown);
  EXPECT_FALSE(shown);
}

// Not on the fixture, whose SetUp demands a driver: mouse_open gives 0 here, not -1.
TEST(MouseWithoutDriver, ZerosAndImmediateReturns) {
  test_host_reset();
  mouse_host_set_driver(false);
  EXPECT_EQ(mouse_open(), 0);
  mouse_host_move(50, 60);
  mouse_host_button(LEFT, true);
  mouse_host_button(RIGHT, true);
  // Starting from 9 proves that each zero is written, and the OR is 0 only if all four are.
  int16_t a = 9, b = 9, c = 9, d = 9;
  mouse_status(&a, &b, &c, &d);
  EXPECT_EQ(a | b | c | d, 0);
  a = b = c = d = 9;
  mouse_left_press(&a, &b, &c, &d);
  EXPECT_EQ(a | b | c | d, 0);
  mouse_right_press(&a, &b, &c, &d);
  EXPECT_EQ(a | b | c | d, 0);
  int16_t left = 0;
  mouse_wait_change(nullptr, nullptr, &left, nullptr);
  mouse_wait_release();
  EXPECT_EQ(test_host.waits, 0) << "no wait blocks without a driver";
  mouse_show();
  int x, y;
  bool shown;
  machine_pointer(&x, &y, &shown);
  EXPECT_FALSE(shown);
}

}  // namespace
