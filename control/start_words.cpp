// The view the program shows, as the words that start it there (program_start_words in
// platform/program.h), and what a host sets for a start beyond the words: the time step and
// the credit of the first picture.
//
// The words are made from the state record with the command line's own conversions
// (control/command_line.h), and each is checked against them, so that the program started with
// them reads back the same record.
#include <cstdio>
#include <cstring>

#include "control/command_line.h"
#include "control/state/calendar.h"
#include "control/state/program_state.h"
#include "data/sky_tables.h"
#include "platform/program.h"
#include "sky/angle.h"
#include "ui/date_time.h"
#include "ui/ui_globals.h"

namespace {

constexpr int WORD_MAX = 40;            // one word: a date-time text or an angle of 17 digits
constexpr int ANGLE_DECIMALS_MAX = 12;  // more than a binary angle's 1/182 degree needs
constexpr int32_t LARGEST_MINUTE_STEP_WORD = 99;  // from 100 on the step word is years
constexpr const char* DEFAULT_STEP_WORD = "5";

// A unit of the step text, as the status panel names it.
struct StepUnit {
  const char* name;
  int32_t minutes;  // 0: years
};
constexpr StepUnit STEP_TEXT_UNITS[] = {{"min", 1}, {"hr", 60}, {"day", 1440}, {"yr", 0}};

// The date-time text of year and minute of the year in the calendar (within the year, as
// start-up and the time step keep it): "year month day hour minute".
void date_time_word(int32_t year, int32_t minute, int32_t calendar, char* out) {
  const int32_t day_of_year = minute / MINUTES_PER_DAY;
  int month = 1;
  while (month < 12 && days_before_month(calendar, year, month + 1) <= day_of_year) month++;
  const int32_t t = minute % MINUTES_PER_DAY;
  std::snprintf(out, WORD_MAX, "%d %d %d %d %d", static_cast<int>(year), month,
                static_cast<int>(day_of_year - days_before_month(calendar, year, month) + 1),
                static_cast<int>(t / MINUTES_PER_HOUR), static_cast<int>(t % MINUTES_PER_HOUR));
  int32_t read_minute = 0;
  if (parse_date_time_in(out, &read_minute, calendar) == year && read_minute == minute) return;
  // Out of the usual range: the minutes alone, which the parser adds up as they stand.
  std::snprintf(out, WORD_MAX, "%d 1 1 0 %d", static_cast<int>(year), static_cast<int>(minute));
}

// The shortest decimal degrees that the command line turns into the binary angle v.
void angle_word(int32_t v, char* out) {
  const double degrees = static_cast<double>(v) / UNITS_PER_DEGREE;
  for (int decimals = 0; decimals <= ANGLE_DECIMALS_MAX; decimals++) {
    std::snprintf(out, WORD_MAX, "%.*f", decimals, degrees);
    if (angle_from_text(out) == v) return;
  }
  // Half a unit inward of the next angle: the truncation toward zero lands on v.
  std::snprintf(out, WORD_MAX, "%.17g", (v + (v < 0 ? -0.5 : 0.5)) / UNITS_PER_DEGREE);
}

// The step as the step word gives it, or false when the word cannot.
bool step_word(int32_t step, char* out) {
  int32_t said = step;
  if (step > YEAR_STEP_BASE) said = step - YEAR_STEP_BASE;
  if (step > YEAR_STEP_BASE ? said <= LARGEST_MINUTE_STEP_WORD : said > LARGEST_MINUTE_STEP_WORD)
    return false;
  std::snprintf(out, WORD_MAX, "%d", static_cast<int>(said));
  return step_from_text(out) == step;
}

// The step as program_set_start_step takes it: years, or the largest unit that holds it whole.
void step_text(int32_t step, char* out) {
  if (step > YEAR_STEP_BASE) {
    std::snprintf(out, WORD_MAX, "%dyr", static_cast<int>(step - YEAR_STEP_BASE));
    return;
  }
  const StepUnit* unit = &STEP_TEXT_UNITS[0];
  for (const StepUnit& u : STEP_TEXT_UNITS)
    if (u.minutes > 0 && step % u.minutes == 0) unit = &u;
  std::snprintf(out, WORD_MAX, "%d%s", static_cast<int>(step / unit->minutes), unit->name);
}

}  // namespace

int program_start_words(char* out, int size) {
  const ProgramState& s = program_state;
  const bool planisphere = is_planisphere(s.display_flags);
  char flags[WORD_MAX], date[WORD_MAX], step[WORD_MAX], first[WORD_MAX], second[WORD_MAX];
  char step_line[WORD_MAX + 8] = "";
  std::snprintf(flags, sizeof flags, "%d",
                static_cast<int>(s.display_flags & FLAG_PERSISTENT_MASK));
  date_time_word(s.year, s.minute_of_year, s.calendar, date);
  if (!step_word(s.time_step, step)) {
    std::snprintf(step, sizeof step, "%s", DEFAULT_STEP_WORD);
    char text[WORD_MAX];
    step_text(s.time_step, text);
    std::snprintf(step_line, sizeof step_line, "step=%s\n", text);
  }
  angle_word(planisphere ? s.latitude : s.chart_ra, first);
  angle_word(planisphere ? s.view_azimuth : s.chart_dec, second);
  const bool credit_gone = credit_pending == 0 && credit_shown == 0;
  const int n =
      std::snprintf(out, static_cast<size_t>(size), "%s\n%s\n%s\n%s\n%s\n%s%s", flags, date, step,
                    first, second, step_line, credit_gone ? "credit=off\n" : "");
  if (n < 0 || n >= size) {
    if (size > 0) out[0] = 0;
    return 0;
  }
  return n;
}

void program_set_start_credit(bool drawn) { credit_pending = drawn ? 1 : 0; }

bool program_set_start_step(const char* text) {
  if (text == nullptr || text[0] == 0) {
    set_start_step(false, 0);
    return true;
  }
  int64_t count = 0;
  int digits = 0;
  const char* p = text;
  for (; *p >= '0' && *p <= '9'; p++) {
    count = count * 10 + (*p - '0');
    if (++digits > 10) return false;
  }
  if (digits == 0 || count == 0) return false;
  for (const StepUnit& u : STEP_TEXT_UNITS) {
    if (std::strcmp(p, u.name) != 0) continue;
    // Minutes as the step's encoding holds them, up to YEAR_STEP_BASE; years above it.
    const int64_t step = u.minutes > 0 ? count * u.minutes : YEAR_STEP_BASE + count;
    if (u.minutes > 0 ? step > YEAR_STEP_BASE : step > INT32_MAX) return false;
    set_start_step(true, static_cast<int32_t>(step));
    return true;
  }
  return false;
}
