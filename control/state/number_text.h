// Numbers written in the texts of the command line, read as the original's C library read
// them: the integer conversion of the flags argument and the decimal conversion of the step,
// the angles and the fields of the date-time text.
//
// Called by start-up (control/command_line.cpp) and the date-time parser (ui/date_time.h).
#pragma once

#include <cstdint>

// The integer conversion: leading white space, an optional sign, decimal digits up to the
// first other character; 0 when there is no digit.
// Notes: the digits accumulate modulo 2^32 and the sign is applied in the same wrap, so any
// text gives a defined value; the low bits that the flags keep are those of the original's
// 16-bit conversion.
int32_t text_to_int32(const char* text);

// The decimal conversion: leading white space, an optional sign, digits with an optional
// decimal point and an optional exponent with E or e; 0 when there is no number.
// Notes: only decimal numbers are read. "inf", "nan" and hexadecimal texts are not numbers
// (a text "0x10" reads as its leading 0). A number beyond the double range gives +-infinity.
double text_to_double(const char* text);

// Where the integer conversion and the decimal conversion stop reading text: past the white
// space, the sign and the digits (and the decimal number's point and exponent) they read; text
// itself when there is no number. For the notes on a text read in part
// (control/argument_notes.cpp).
const char* integer_end(const char* text);
const char* decimal_end(const char* text);
