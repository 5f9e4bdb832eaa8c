// The notes on positional arguments read in a way a person may not expect (see
// platform/program.h). Each argument is read here by the very conversions start-up uses
// (control/command_line.h, ui/date_time.h); nothing of the program's state is touched.
#include <cmath>
#include <cstdio>

#include "control/command_line.h"
#include "control/sky_view.h"
#include "control/state/calendar.h"
#include "control/state/number_text.h"
#include "control/state/program_state.h"
#include "control/text_append.h"
#include "data/sky_tables.h"
#include "platform/program.h"
#include "sky/angle.h"
#include "ui/date_time.h"

namespace {

constexpr int MONTHS = DAYS_BEFORE_MONTH_ENTRIES - 1;  // 12
constexpr double DEGREES_PER_TURN = 360.0;
constexpr double LATITUDE_LIMIT = 90.0;  // degrees of a pole, of latitude and of declination

const char* const MODE_NAMES[] = {"star chart 1", "star chart 2", "planisphere 1", "planisphere 2"};

// True when only blanks follow p.
bool only_blanks(const char* p) {
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  return *p == 0;
}

// The display flags in words: "planisphere 1 with the grid, lines and trace".
void put_flags(ArgumentNote* note, int32_t* n, int32_t flags) {
  append_format(note->how, ARGUMENT_HOW_MAX, n, "%s", MODE_NAMES[flags & FLAG_MODE]);
  const char* layers[3];
  int count = 0;
  if ((flags & FLAG_GRID) != 0) layers[count++] = "the grid";
  if ((flags & FLAG_CONSTELLATIONS) != 0) layers[count++] = "constellation lines";
  if ((flags & FLAG_TRACE) != 0) layers[count++] = "trace";
  for (int i = 0; i < count; ++i)
    append_format(note->how, ARGUMENT_HOW_MAX, n, "%s%s",
                  i == 0           ? " with "
                  : i == count - 1 ? " and "
                                   : ", ",
                  layers[i]);
}

// A year and a minute of its year in the calendar as the panel shows them: "1994 1/10 21:30".
void put_date(ArgumentNote* note, int32_t* n, int32_t calendar, int32_t year, int32_t minute) {
  const int32_t day = minute / MINUTES_PER_DAY + 1;
  int32_t month = 1;
  while (month < MONTHS && days_before_month(calendar, year, month + 1) < day) ++month;
  append_format(note->how, ARGUMENT_HOW_MAX, n, "%d %d/%d %d:%02d", static_cast<int>(year),
                static_cast<int>(month),
                static_cast<int>(day - days_before_month(calendar, year, month)),
                static_cast<int>(minute % MINUTES_PER_DAY / MINUTES_PER_HOUR),
                static_cast<int>(minute % MINUTES_PER_HOUR));
}

// The flags: a text without a number, a text that goes on after its digits, and bits the
// program does not keep (-1, all of them, is the one number meant so).
bool note_flags(const char* text, ArgumentNote* note) {
  int32_t n = 0;
  const int32_t kept = flags_from_text(text);
  const char* end = integer_end(text);
  if (end == text) {
    append_format(note->how, ARGUMENT_HOW_MAX, &n, "hold no number: read as 0, ");
    put_flags(note, &n, kept);
    return true;
  }
  const bool rest = !only_blanks(end);
  const bool beyond = text_to_double(text) != kept && text_to_int32(text) != -1;
  if (!rest && !beyond) return false;
  append_format(note->how, ARGUMENT_HOW_MAX, &n, "are read as %d, ", static_cast<int>(kept));
  put_flags(note, &n, kept);
  append_format(note->how, ARGUMENT_HOW_MAX, &n, "%s",
                rest ? ": what follows its digits is passed over"
                     : ": of a whole number only the bits 1, 2, 16, 64 and 256 count");
  return true;
}

// The date-time text: no number, a field beyond its range (they add up), a field that is no
// whole number, a reading that stops before the text's end, a year held at the calendar's end.
// The days of a month and the date it is read as are those of the calendar the text is read in.
bool note_date_time(const char* text, int32_t calendar, ArgumentNote* note) {
  int32_t n = 0;
  const DateTimeFields f = read_date_time_fields(text);
  int32_t minute = START_MINUTE;
  const int32_t year = parse_date_time_in(text, &minute, calendar);
  const YearAndMinute ym = carry_years(calendar, year, minute);
  const int32_t shown_year = clamp_year(ym.year);
  const int32_t shown_minute = hold_year(calendar, ym).minute;
  if (f.count <= 0) {
    append_format(note->how, ARGUMENT_HOW_MAX, &n, "holds no number: read as ");
    put_date(note, &n, calendar, shown_year, shown_minute);
    append_format(note->how, ARGUMENT_HOW_MAX, &n, ", the year %d and the start-up's minute",
                  static_cast<int>(year));
    return true;
  }
  append_format(note->how, ARGUMENT_HOW_MAX, &n, "is read as ");
  put_date(note, &n, calendar, shown_year, shown_minute);
  const int start = n;
  const char* sep = ": ";
  bool out_of_range = false;
  if (f.field[DATE_MONTH] < 1 || f.field[DATE_MONTH] > MONTHS) {
    append_format(note->how, ARGUMENT_HOW_MAX, &n, "%smonth %d is beyond 1..12", sep,
                  static_cast<int>(f.field[DATE_MONTH]));
    sep = ", ";
  } else {
    const int64_t month_year = (f.negative ? -int64_t{f.field[DATE_YEAR]} : f.field[DATE_YEAR]);
    const int32_t days = days_before_month(calendar, month_year, f.field[DATE_MONTH] + 1) -
                         days_before_month(calendar, month_year, f.field[DATE_MONTH]);
    if (f.field[DATE_DAY] < 1 || f.field[DATE_DAY] > days) {
      append_format(note->how, ARGUMENT_HOW_MAX, &n, "%sday %d is beyond the %d days of month %d",
                    sep, static_cast<int>(f.field[DATE_DAY]), static_cast<int>(days),
                    static_cast<int>(f.field[DATE_MONTH]));
      sep = ", ";
    }
  }
  if (f.field[DATE_HOUR] < 0 || f.field[DATE_HOUR] > 23) {
    append_format(note->how, ARGUMENT_HOW_MAX, &n, "%shour %d is beyond 0..23", sep,
                  static_cast<int>(f.field[DATE_HOUR]));
    sep = ", ";
  }
  if (f.field[DATE_MINUTE] < 0 || f.field[DATE_MINUTE] > 59) {
    append_format(note->how, ARGUMENT_HOW_MAX, &n, "%sminute %d is beyond 0..59", sep,
                  static_cast<int>(f.field[DATE_MINUTE]));
    sep = ", ";
  }
  out_of_range = n != start;
  bool fraction = false;
  for (int i = 0; i < f.count; ++i) fraction |= !f.whole[i];
  if (fraction) {
    append_format(
        note->how, ARGUMENT_HOW_MAX, &n,
        "%sa field that is not a whole number is read as the decimal number it begins with, cut to "
        "its whole part",
        sep);
    sep = ", ";
  }
  if (f.cut) {
    if (f.count == DATE_FIELDS)
      append_format(note->how, ARGUMENT_HOW_MAX, &n,
                    "%swhat follows the fifth number is passed over", sep);
    else
      append_format(
          note->how, ARGUMENT_HOW_MAX, &n,
          "%sthe reading stops after %d number%s, at a character that is no digit, '-', '.', "
          "blank or comma",
          sep, static_cast<int>(f.count), f.count == 1 ? "" : "s");
    sep = ", ";
  }
  if (shown_year != ym.year) {
    append_format(note->how, ARGUMENT_HOW_MAX, &n, "%sthe year is held at %d", sep,
                  static_cast<int>(shown_year));
    sep = ", ";
  }
  if (n == start) return false;
  if (out_of_range) append_format(note->how, ARGUMENT_HOW_MAX, &n, " (the fields add up)");
  return true;
}

// The time step: no number, a number that goes on, a step of 0 or one that goes back, one cut
// to its whole number, one beyond the 32-bit range.
bool note_step(const char* text, ArgumentNote* note) {
  int32_t n = 0;
  const int32_t step = step_from_text(text);
  const double value = text_to_double(text);
  const bool years = step > YEAR_STEP_BASE;
  const long long count = years ? int64_t{step} - YEAR_STEP_BASE : step;
  const char* unit = years ? "years" : "minutes";
  if (decimal_end(text) == text) {
    append_format(note->how, ARGUMENT_HOW_MAX, &n,
                  "holds no number: read as 0 minutes, a step that leaves the time as it is");
  } else if (!only_blanks(decimal_end(text))) {
    append_format(note->how, ARGUMENT_HOW_MAX, &n,
                  "is read as %lld %s: what follows the number is passed over", count, unit);
  } else if (!std::isfinite(value) || value >= 2147483648.0 || value < -2147483648.0) {
    append_format(note->how, ARGUMENT_HOW_MAX, &n,
                  "is beyond the range of numbers: read as %lld %s", count, unit);
  } else if (years && int64_t{step} - YEAR_STEP_BASE != static_cast<int64_t>(value)) {
    append_format(note->how, ARGUMENT_HOW_MAX, &n,
                  "is read as %lld years, the longest step of years", count);
  } else if (value != std::trunc(value)) {
    append_format(note->how, ARGUMENT_HOW_MAX, &n, "is read as %lld %s, cut to its whole part",
                  count, unit);
  } else if (step == 0) {
    append_format(note->how, ARGUMENT_HOW_MAX, &n,
                  "is a step of 0 minutes: stepping leaves the time as it is");
  } else if (step < 0) {
    append_format(note->how, ARGUMENT_HOW_MAX, &n,
                  "is a step of %lld minutes: the step cells go the other way (a negative step is "
                  "always minutes)",
                  count);
  }
  return n > 0;
}

// An angle: no number, a number that goes on, one beyond the range of angles; a latitude or a
// declination beyond the pole, an azimuth or a right ascension beyond a turn.
bool note_angle(const char* text, bool across, ArgumentNote* note) {
  int32_t n = 0;
  const double degrees = angle_from_text(text) / static_cast<double>(UNITS_PER_DEGREE);
  const double value = text_to_double(text);
  if (decimal_end(text) == text) {
    append_format(note->how, ARGUMENT_HOW_MAX, &n, "holds no number: read as 0 degrees");
  } else if (!only_blanks(decimal_end(text))) {
    append_format(note->how, ARGUMENT_HOW_MAX, &n,
                  "is read as %g degrees: what follows the number is passed over", degrees);
  } else if (!std::isfinite(value) || std::fabs(value) > 2147483647.0 / UNITS_PER_DEGREE) {
    append_format(note->how, ARGUMENT_HOW_MAX, &n,
                  "is beyond the range of angles: read as %.1f degrees", degrees);
  } else if (!across && std::fabs(value) > LATITUDE_LIMIT) {
    append_format(note->how, ARGUMENT_HOW_MAX, &n, "is drawn as given, beyond the %s pole",
                  value > 0 ? "north" : "south");
  } else if (across && (value < 0.0 || value > DEGREES_PER_TURN)) {
    double turned = std::fmod(value, DEGREES_PER_TURN);
    if (turned < 0.0) turned += DEGREES_PER_TURN;
    append_format(
        note->how, ARGUMENT_HOW_MAX, &n,
        "is taken as given, past a whole turn: the panel shows it so, and the view is about "
        "that of %.0f degrees",
        turned);
  }
  return n > 0;
}

}  // namespace

int program_argument_notes(int argc, char** argv, ArgumentNote notes[ARGUMENT_NOTES_MAX]) {
  int count = 0;
  // The angles' meaning follows the flags, which come before them.
  const bool planisphere = argc > ARG_FLAGS && is_planisphere(flags_from_text(argv[ARG_FLAGS]));
  // The date-time is read in the calendar of the sky the program is set to (program_set_sky).
  const int32_t calendar = shown_sky == SKY_MODERN ? CALENDAR_GREGORIAN : CALENDAR_365;
  for (int i = 1; i < argc && i <= ARG_ANGLE_2; ++i) {
    ArgumentNote* note = &notes[count];
    *note = ArgumentNote{};
    note->argument = i;
    const char* what = "";
    bool noted = false;
    switch (i) {
      case ARG_FLAGS: what = "flags", noted = note_flags(argv[i], note); break;
      case ARG_DATE_TIME:
        what = "date-time", noted = note_date_time(argv[i], calendar, note);
        break;
      case ARG_STEP: what = "step", noted = note_step(argv[i], note); break;
      case ARG_ANGLE_1:
        what = planisphere ? "latitude" : "R.A.";
        noted = note_angle(argv[i], !planisphere, note);
        break;
      case ARG_ANGLE_2:
        what = planisphere ? "azimuth" : "Dec.";
        noted = note_angle(argv[i], planisphere, note);
        break;
    }
    std::snprintf(note->what, sizeof note->what, "%s", what);
    count += noted;
  }
  if (argc > ARG_ANGLE_2 + 1) {
    ArgumentNote* note = &notes[count++];
    *note = ArgumentNote{};
    note->argument = ARG_ANGLE_2 + 1;
    std::snprintf(note->what, sizeof note->what, "argument %d", ARG_ANGLE_2 + 1);
    const int after = argc - ARG_ANGLE_2 - 2;
    if (after == 0)
      std::snprintf(note->how, sizeof note->how,
                    "is passed over: ORB reads five positional arguments");
    else
      std::snprintf(note->how, sizeof note->how,
                    "and the %d after it are passed over: ORB reads five positional arguments",
                    after);
  }
  return count;
}
