// Text built in a fixed buffer, piece by piece: the notes on odd arguments and the answers of
// the name look-up.
#pragma once

#include <cstdint>

// Appends printf-formatted text to text (a buffer of size bytes) at *n and moves *n past it;
// what does not fit is cut, and text stays terminated. Nothing happens once *n is size - 1.
[[gnu::format(printf, 4, 5)]] void append_format(char* text, int32_t size, int32_t* n,
                                                 const char* format, ...);
