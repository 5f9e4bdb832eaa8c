// The command line (see control/command_line.h).
#include "control/command_line.h"

#include "control/state/calendar.h"
#include "control/state/number_text.h"
#include "control/state/program_state.h"
#include "data/sky_tables.h"
#include "platform/dos_clock.h"
#include "platform/program.h"
#include "sky/angle.h"
#include "ui/date_time.h"

namespace {

constexpr int32_t DEFAULT_FLAGS = MODE_PLANISPHERE_1 | FLAG_CONSTELLATIONS;  // 0x42
static_assert(DEFAULT_FLAGS == PROGRAM_DEFAULT_FLAGS, "the hosts' flags without an argument");
static_assert(ARG_DATE_TIME == PROGRAM_DATE_TIME_ARGUMENT, "the hosts' date-time argument");
constexpr int32_t DEFAULT_STEP = 5;                   // minutes
constexpr int32_t LARGEST_MINUTE_STEP_ARGUMENT = 99;  // from 100 on the argument is years

// Chart centre from the date: 179 units (about a degree) a day from 13500 (74.2 degrees) on
// 1 January, with the truncating division and remainder of the original.
constexpr int32_t CHART_RA_PER_DAY = 179;
constexpr int32_t CHART_RA_ON_1_JANUARY = 13500;

// The year and minute of the year now, from the DOS clock: seconds are ignored, and a
// 29 February gives the same minute as 1 March.
void read_clock(int32_t* year, int32_t* minute) {
  DosDate date;
  DosTime time;
  dos_get_date(&date);
  dos_get_time(&time);
  *year = date.year;  // 1980.0 plus the offset from 1980, converted: the year itself
  // In the Gregorian calendar of the modern sky 29 February is a day of its own.
  *minute = (days_before_month(program_state.calendar, date.year, date.month) + date.day - 1) *
                MINUTES_PER_DAY +
            time.hour * MINUTES_PER_HOUR + time.minute;
}

bool start_step_set = false;  // set_start_step
int32_t start_step = 0;

int32_t chart_ra_from_date(int32_t minute_of_year) {
  return ((minute_of_year / MINUTES_PER_DAY) * CHART_RA_PER_DAY + CHART_RA_ON_1_JANUARY +
          FULL_TURN) %
         FULL_TURN;
}

}  // namespace

void set_start_step(bool given, int32_t step) {
  start_step_set = given;
  start_step = step;
}

int32_t flags_from_text(const char* text) { return text_to_int32(text) & FLAG_PERSISTENT_MASK; }

int32_t step_from_text(const char* text) {
  const int32_t step = trunc_int32(text_to_double(text));
  if (step <= LARGEST_MINUTE_STEP_ARGUMENT) return step;
  const int64_t years = int64_t{step} + YEAR_STEP_BASE;
  return years > INT32_MAX ? INT32_MAX : static_cast<int32_t>(years);
}

int32_t angle_from_text(const char* text) {
  return trunc_int32(text_to_double(text) * static_cast<double>(UNITS_PER_DEGREE));
}

void read_command_line(int argc, char** argv) {
  ProgramState& s = program_state;
  s.display_flags = argc > ARG_FLAGS ? flags_from_text(argv[ARG_FLAGS]) : DEFAULT_FLAGS;
  if (argc > ARG_DATE_TIME)
    s.year = parse_date_time_in(argv[ARG_DATE_TIME], &s.minute_of_year, s.calendar);
  else
    read_clock(&s.year, &s.minute_of_year);
  s.chart_ra = chart_ra_from_date(s.minute_of_year);
  s.time_step = argc > ARG_STEP ? step_from_text(argv[ARG_STEP]) : DEFAULT_STEP;
  if (start_step_set) s.time_step = start_step;  // a host's, for what the argument cannot give
  const bool planisphere = is_planisphere(s.display_flags);
  if (argc > ARG_ANGLE_1) {
    const int32_t a = angle_from_text(argv[ARG_ANGLE_1]);
    (planisphere ? s.latitude : s.chart_ra) = a;
  }
  if (argc > ARG_ANGLE_2) {
    const int32_t a = angle_from_text(argv[ARG_ANGLE_2]);
    (planisphere ? s.view_azimuth : s.chart_dec) = a;
  }
}
