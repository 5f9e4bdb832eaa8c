// The date-time text of the command line (see ui/date_time.h).
#include "ui/date_time.h"

#include "control/state/calendar.h"
#include "control/state/number_text.h"
#include "control/state/program_state.h"
#include "data/sky_tables.h"
#include "sky/angle.h"

namespace {

constexpr int32_t FIELD_BUFFER_BYTES = 20;  // a field's text and its terminating 0
constexpr int32_t MONTHS_PER_YEAR = 12;
constexpr int32_t FIELD_DEFAULTS[DATE_FIELDS] = {2000, 1, 1, 0, 0};

bool is_separator(char c) { return c == ' ' || c == ','; }
bool is_field_char(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; }

int32_t saturate_int32(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// C++ division truncates toward zero, so a remainder with operands of opposite sign leaves the
// quotient one too high: -1 / 12 gives 0, corrected here to -1.
int64_t floor_divide(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

DateTimeFields read_date_time_fields(const char* text) {
  DateTimeFields f{};
  for (int i = 0; i < DATE_FIELDS; ++i) f.field[i] = FIELD_DEFAULTS[i];
  const char* p = text;
  while (*p == ' ') ++p;  // blanks only; a tab is not skipped
  // Tested before the sign is taken, so a lone "-" counts as a text without numbers (count 0), not
  // as a blank one (-1).
  if (*p == 0) {
    f.count = -1;
    return f;
  }
  if (*p == '-') {
    f.negative = true;
    ++p;
  }
  // Both breaks leave before the increment, so count is the number of fields stored and the later
  // ones keep their defaults.
  for (; f.count < DATE_FIELDS; ++f.count) {
    while (is_separator(*p)) ++p;
    if (*p == 0) break;
    char buffer[FIELD_BUFFER_BYTES];
    int length = 0;
    bool whole = true;
    for (; is_field_char(*p); ++p) {
      // Judged over the entire run, even characters the buffer drops: "-5" is whole, "1.5" and
      // "3-4" are not.
      whole &= (*p >= '0' && *p <= '9') || (*p == '-' && length == 0);
      // Excess characters are still consumed; otherwise the rest of a long run would be read as
      // the next field.
      if (length < FIELD_BUFFER_BYTES - 1) buffer[length++] = *p;
    }
    if (length == 0) break;  // "/", ":", a letter...: the reading ends here
    buffer[length] = 0;
    f.field[f.count] = trunc_int32(text_to_double(buffer));
    f.whole[f.count] = whole;
  }
  while (is_separator(*p)) ++p;
  f.cut = *p != 0;
  return f;
}

int32_t parse_date_time(const char* text, int32_t* minute_of_year) {
  return parse_date_time_in(text, minute_of_year, CALENDAR_365);
}

int32_t parse_date_time_in(const char* text, int32_t* minute_of_year, int32_t calendar) {
  const DateTimeFields f = read_date_time_fields(text);
  if (f.count < 0) return -1;
  if (f.count == 0) return 0;
  const int32_t* field = f.field;
  const int64_t sign = f.negative ? -1 : 1;

  // Months beyond the year's twelve carry whole years; month 13 is January of the next year,
  // as DAYS_BEFORE_MONTH[12], the whole year, would give it.
  const int64_t month_from_0 = int64_t{field[DATE_MONTH]} - 1;
  // Month 0 gives -1, hence year -1 and index 11, December of the year before; month 14 gives year
  // +1 and index 1.
  const int64_t month_years = floor_divide(month_from_0, MONTHS_PER_YEAR);
  const int32_t month_index = static_cast<int32_t>(month_from_0 - month_years * MONTHS_PER_YEAR);
  // The sign covers the typed year alone; carried years are added afterwards, so "-5 13" is
  // January of -4.
  const int64_t year = sign * field[DATE_YEAR] + month_years;
  const int64_t days_before = calendar == CALENDAR_GREGORIAN
                                  ? gregorian_days_before_month(year, month_index + 1)
                                  : DAYS_BEFORE_MONTH[month_index];
  // The hour is widened before multiplying, since a large one would overflow 32 bits.
  const int64_t minute = (days_before + field[DATE_DAY] - 1) * MINUTES_PER_DAY +
                         int64_t{field[DATE_HOUR]} * MINUTES_PER_HOUR + field[DATE_MINUTE];
  const YearAndMinute ym = carry_years(calendar, year, minute);
  *minute_of_year = ym.minute;
  return saturate_int32(ym.year);
}
