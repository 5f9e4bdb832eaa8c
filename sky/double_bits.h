// A double given by its IEEE 754 bit pattern, for the constants the original holds one unit
// in the last place away from their decimal form.
#pragma once

#include <cstdint>

// The double whose 64 bits are bits. std::bit_cast would say the same, but the libc++ 13
// of the web build (Debian's emscripten) has no std::bit_cast; the compiler builtin that
// std::bit_cast is made of is there in every compiler the project uses.
constexpr double double_from_bits(uint64_t bits) { return __builtin_bit_cast(double, bits); }
