// Typed values as the program takes them: what each kind of entry changes, and the hostile
// texts a host could hand over (empty, blanks, binary, overlong, numbers beyond any range)
// refused without a change or brought into range.
#include <gtest/gtest.h>

#include <string>

#include "control/state/program_state.h"
#include "control/typed_values.h"
#include "platform/machine_io.h"
#include "platform/typed_entry.h"
#include "ui/ui_globals.h"

namespace {

constexpr int32_t PLANISPHERE = 0x42, CHART = 0x40;

ProgramState start(int32_t flags) {
  ProgramState s{};
  s.year = 1993;
  s.minute_of_year = 187050;
  s.time_step = 5;
  s.chart_ra = 100;
  s.chart_dec = 200;
  s.view_azimuth = 32760;
  s.latitude = 6370;
  s.display_flags = flags;
  s.pending_value = NO_PENDING;
  s.erase_on_exit = 1;
  return s;
}

bool same(const ProgramState& a, const ProgramState& b) {
  return a.year == b.year && a.minute_of_year == b.minute_of_year && a.chart_ra == b.chart_ra &&
         a.chart_dec == b.chart_dec && a.view_azimuth == b.view_azimuth &&
         a.latitude == b.latitude && a.display_flags == b.display_flags;
}

TypedResult take(EntryKind kind, const std::string& text) {
  TypedEntry e{};
  e.kind = kind;
  text.copy(e.text, sizeof e.text - 1);
  return take_typed_entry(e);
}

TEST(TypedValues, EachKindChangesItsFields) {
  program_state = start(PLANISPHERE);
  EXPECT_EQ(take(ENTRY_DATE_TIME, "2026 12 20 21 0"), TYPED_APPLIED);
  EXPECT_EQ(program_state.year, 2026);
  EXPECT_EQ(program_state.minute_of_year, (334 + 19) * 1440 + 21 * 60);
  EXPECT_EQ(take(ENTRY_LATITUDE, "52.5"), TYPED_APPLIED);
  EXPECT_EQ(program_state.latitude, 9555);  // 52.5 x 182
  EXPECT_EQ(program_state.chart_dec, 9555);
  EXPECT_EQ(take(ENTRY_LATITUDE, " -90 "), TYPED_APPLIED);
  EXPECT_EQ(program_state.latitude, -16380);
  // A star chart has no latitude: the view stays, the latitude is kept for the planispheres.
  program_state = start(CHART);
  EXPECT_EQ(take(ENTRY_LATITUDE, "+10"), TYPED_APPLIED);
  EXPECT_EQ(program_state.latitude, 1820);
  EXPECT_EQ(program_state.chart_dec, 200);
  // The date-time text as the command line reads it: fields carried, the year held.
  EXPECT_EQ(take(ENTRY_DATE_TIME, "2000 12 31 23 60"), TYPED_APPLIED);
  EXPECT_EQ(program_state.year, 2001);
  EXPECT_EQ(program_state.minute_of_year, 0);
  // A year beyond the 32-bit range truncates to the indefinite integer, as on the command line
  // (orb 66 "99999999999999999999 1 1" starts in -100000).
  EXPECT_EQ(take(ENTRY_DATE_TIME, "99999999999999999999 1 1"), TYPED_APPLIED);
  EXPECT_EQ(program_state.year, -100000);
  EXPECT_EQ(take(ENTRY_DATE_TIME, "250000"), TYPED_APPLIED);
  EXPECT_EQ(program_state.year, 100000);
  EXPECT_EQ(take(ENTRY_DATE_TIME, "-500000"), TYPED_APPLIED);
  EXPECT_EQ(program_state.year, -100000);
  EXPECT_EQ(take(ENTRY_LANGUAGE, "en"), TYPED_REDRAW);
  EXPECT_EQ(screen_language, LANGUAGE_ENGLISH);
  EXPECT_EQ(take(ENTRY_LANGUAGE, "ja"), TYPED_REDRAW);
  EXPECT_EQ(screen_language, LANGUAGE_JAPANESE);
}

TEST(TypedValues, HostileTextsChangeNothing) {
  const std::string binary("\x01\xFF\x80\x7F\x1B[2J", 8);
  const struct {
    EntryKind kind;
    std::string text;
  } cases[] = {
      {ENTRY_DATE_TIME, ""},
      {ENTRY_DATE_TIME, "   "},
      {ENTRY_DATE_TIME, "noon"},
      {ENTRY_DATE_TIME, binary},
      {ENTRY_LATITUDE, ""},
      {ENTRY_LATITUDE, "north"},
      {ENTRY_LATITUDE, "90.0001"},
      {ENTRY_LATITUDE, "-91"},
      {ENTRY_LATITUDE, "1e400"},
      {ENTRY_LATITUDE, "nan"},
      {ENTRY_LATITUDE, "inf"},
      {ENTRY_LATITUDE, "+"},
      {ENTRY_LATITUDE, "."},
      {ENTRY_LATITUDE, "--5"},
      {ENTRY_LATITUDE, "5 5"},
      {ENTRY_LATITUDE, binary},
      {ENTRY_LATITUDE, std::string(63, '9')},
      {ENTRY_LANGUAGE, "EN"},
      {ENTRY_LANGUAGE, ""},
      {ENTRY_LANGUAGE, binary},
      {ENTRY_NAME, ""},
      {ENTRY_NAME, "   "},
      {ENTRY_NAME, "Vgea"},
      {ENTRY_NAME, binary},
      {ENTRY_NAME, std::string(63, 'x')},
      {ENTRY_NONE, "2026"},
      {static_cast<EntryKind>(200), "2026"},
  };
  for (const auto& c : cases) {
    program_state = start(PLANISPHERE);
    const ProgramState before = program_state;
    EXPECT_EQ(take(c.kind, c.text), TYPED_REFUSED) << c.kind << " '" << c.text << "'";
    EXPECT_TRUE(same(program_state, before)) << c.kind << " '" << c.text << "'";
    EXPECT_EQ(screen_language, LANGUAGE_JAPANESE);
  }
}

// The machine's slot: a text is cut to ENTRY_TEXT_MAX - 1 bytes, a kind outside the list is
// ignored, and taking the entry leaves nothing waiting.
TEST(TypedValues, TheMachinesSlot) {
  entry_reset();
  EXPECT_FALSE(entry_waiting());
  machine_host_entry(static_cast<EntryKind>(ENTRY_KINDS), "x");
  EXPECT_FALSE(entry_waiting());
  const std::string overlong(1000, '7');
  machine_host_entry(ENTRY_LATITUDE, overlong.c_str());
  ASSERT_TRUE(entry_waiting());
  TypedEntry e;
  ASSERT_TRUE(entry_take(&e));
  EXPECT_EQ(e.kind, ENTRY_LATITUDE);
  EXPECT_EQ(std::string(e.text), overlong.substr(0, ENTRY_TEXT_MAX - 1));
  EXPECT_FALSE(entry_waiting());
  EXPECT_FALSE(entry_take(&e));
  EXPECT_EQ(e.kind, ENTRY_NONE);
}

}  // namespace
