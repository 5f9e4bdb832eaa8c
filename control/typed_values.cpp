// Typed values (see control/typed_values.h).
#include "control/typed_values.h"

#include <cmath>
#include <cstring>

#include "control/state/calendar.h"
#include "control/state/number_text.h"
#include "control/state/program_state.h"
#include "data/sky_tables.h"
#include "platform/program.h"
#include "sky/angle.h"
#include "ui/date_time.h"
#include "ui/ui_globals.h"

namespace {

constexpr double LATITUDE_LIMIT_DEGREES = 90.0;
constexpr int32_t NO_MINUTE = -1;  // stored by the date-time parser only when it read a number

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A decimal number alone: blanks, an optional sign, digits with an optional point and
// decimals (at least one digit), blanks.
bool plain_number(const char* p) {
  while (*p == ' ') ++p;
  if (*p == '+' || *p == '-') ++p;
  int digits = 0;
  for (; is_digit(*p); ++p) ++digits;
  if (*p == '.')
    for (++p; is_digit(*p); ++p) ++digits;
  while (*p == ' ') ++p;
  return digits > 0 && *p == 0;
}

TypedResult take_date_time(const char* text) {
  int32_t minute = NO_MINUTE;
  const int32_t year = parse_date_time(text, &minute);
  if (minute == NO_MINUTE) return TYPED_REFUSED;  // blank, or no number at its start
  program_state.year = clamp_year(year);
  program_state.minute_of_year = minute;  // 0..525599: the parser carried the rest
  return TYPED_APPLIED;
}

TypedResult take_latitude(const char* text) {
  if (!plain_number(text)) return TYPED_REFUSED;
  const double degrees = text_to_double(text);
  if (!(std::fabs(degrees) <= LATITUDE_LIMIT_DEGREES)) return TYPED_REFUSED;
  const int32_t units = static_cast<int32_t>(std::lround(degrees * UNITS_PER_DEGREE));
  program_state.latitude = units;
  if (is_planisphere(program_state.display_flags)) program_state.chart_dec = units;
  return TYPED_APPLIED;
}

// A name: the view goes to the star or body as --centre would send it there, worked out now.
TypedResult take_name(const char* text) {
  FoundTarget found;
  program_find_by_name(text, &found);
  if (found.result != FIND_FOUND) return TYPED_REFUSED;
  program_go_to_found(found);
  return TYPED_APPLIED;
}

TypedResult take_language(const char* text) {
  if (std::strcmp(text, "en") == 0)
    screen_language = LANGUAGE_ENGLISH;
  else if (std::strcmp(text, "ja") == 0)
    screen_language = LANGUAGE_JAPANESE;
  else
    return TYPED_REFUSED;
  return TYPED_REDRAW;
}

}  // namespace

TypedResult take_typed_entry(const TypedEntry& entry) {
  switch (entry.kind) {
    case ENTRY_DATE_TIME: return take_date_time(entry.text);
    case ENTRY_LATITUDE: return take_latitude(entry.text);
    case ENTRY_NAME: return take_name(entry.text);
    case ENTRY_LANGUAGE: return take_language(entry.text);
    default: return TYPED_REFUSED;
  }
}
