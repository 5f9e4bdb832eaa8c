// Text built in a fixed buffer (see control/text_append.h).
#include "control/text_append.h"

#include <cstdarg>
#include <cstdio>

void append_format(char* text, int32_t size, int32_t* n, const char* format, ...) {
  if (*n >= size - 1) return;
  va_list args;
  va_start(args, format);
  const int k = std::vsnprintf(text + *n, static_cast<size_t>(size - *n), format, args);
  va_end(args);
  if (k > 0) *n = *n + k < size - 1 ? *n + k : size - 1;
}
