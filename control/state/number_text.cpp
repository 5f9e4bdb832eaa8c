// Numbers of the command line's texts (see control/state/number_text.h).
#include "control/state/number_text.h"

#include <cstdlib>

namespace {

bool is_white_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Past the white space and the sign.
const char* skip_to_digits(const char* text, bool* negative) {
  while (is_white_space(*text)) ++text;
  *negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  return text;
}

}  // namespace

int32_t text_to_int32(const char* text) {
  bool negative;
  const char* p = skip_to_digits(text, &negative);
  uint32_t n = 0;
  for (; is_digit(*p); ++p) n = n * 10u + static_cast<uint32_t>(*p - '0');
  return static_cast<int32_t>(negative ? 0u - n : n);
}

double text_to_double(const char* text) {
  bool negative;
  const char* p = skip_to_digits(text, &negative);
  // A decimal number starts with a digit, or with a point and a digit; strtod then reads the
  // same decimal number, except after "0x", where it would read a hexadecimal one.
  const bool number = is_digit(p[0]) || (p[0] == '.' && is_digit(p[1]));
  if (!number) return 0.0;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) return negative ? -0.0 : 0.0;
  return std::strtod(text, nullptr);
}

const char* integer_end(const char* text) {
  bool negative;
  const char* p = skip_to_digits(text, &negative);
  const char* digits = p;
  while (is_digit(*p)) ++p;
  return p == digits ? text : p;
}

const char* decimal_end(const char* text) {
  bool negative;
  const char* p = skip_to_digits(text, &negative);
  const bool number = is_digit(p[0]) || (p[0] == '.' && is_digit(p[1]));
  if (!number) return text;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) return p + 1;
  char* end;
  std::strtod(text, &end);
  return end;
}
