// The BIOS's 8 x 8 patterns and the DOS clock.
#include "platform/bios_font.h"
#include "platform/dos_clock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>

namespace {

// Fill value for the bytes around the output; one that no longer holds it after the call was
// written.
constexpr uint8_t GUARD = 0xA5;

TEST(BiosFont, WritesTwoSizeBytesAndEightRowsForEveryCode) {
  const uint16_t codes[] = {0x0020, 0x0041, 0x007E, 0x0000, 0x001F,
                            0x007F, 0x00FF, 0xFF80, 0xFFFF, 0x2422};
  for (uint16_t code : codes) {
    // Four bytes more than the reader may fill, so that a write past the end shows up in the guard
    // check.
    uint8_t buffer[BIOS_FONT_BUFFER_BYTES + 4];
    std::memset(buffer, GUARD, sizeof buffer);
    bios_font_read(code, buffer);
    EXPECT_EQ(buffer[0], 1) << std::hex << code;
    EXPECT_EQ(buffer[1], 1) << std::hex << code;
    for (int i = BIOS_FONT_BUFFER_BYTES; i < static_cast<int>(sizeof buffer); ++i)
      EXPECT_EQ(buffer[i], GUARD) << "byte " << i << " of code " << std::hex << code;
    int bits = 0;
    for (int r = 0; r < BIOS_FONT_ROWS; ++r) bits += __builtin_popcount(buffer[2 + r]);
    // The whole 16-bit code counts: 0x2422 must stay blank although its low byte, 0x22, is a
    // printable character.
    bool drawn = code > 0x20 && code <= 0x7E;
    EXPECT_EQ(bits > 0, drawn) << std::hex << code;
  }
}

TEST(BiosFont, GlyphsAreDistinct) {
  // Indexed by the code itself, so the rows below 0x20 stay unset and are never read.
  uint8_t seen[0x7F][BIOS_FONT_BUFFER_BYTES];
  for (uint16_t a = 0x20; a <= 0x7E; ++a) {
    bios_font_read(a, seen[a]);
    // Comparing only with smaller codes, already read, takes each pair once.
    for (uint16_t b = 0x20; b < a; ++b)
      EXPECT_NE(std::memcmp(seen[a], seen[b], sizeof seen[a]), 0)
          << char(a) << " looks like " << char(b);
  }
}

TEST(DosClock, LocalDateAndTime) {
  std::time_t now = std::time(nullptr);
  std::tm local;
  localtime_r(&now, &local);
  DosDate date;
  DosTime time;
  dos_get_date(&date);
  dos_get_time(&time);
  EXPECT_EQ(date.year, local.tm_year + 1900);
  EXPECT_EQ(date.month, local.tm_mon + 1);
  EXPECT_EQ(date.day, local.tm_mday);
  EXPECT_EQ(date.day_of_week, local.tm_wday);
  constexpr int MINUTES_PER_DAY = 1440;
  // Adding a day before the remainder handles midnight: 23:59 then 00:00 gives 0 - 1439 + 1440 =
  // 1, while a clock one minute behind gives 1439 and fails.
  int late =
      (time.hour * 60 + time.minute - (local.tm_hour * 60 + local.tm_min) + MINUTES_PER_DAY) %
      MINUTES_PER_DAY;
  EXPECT_LE(late, 1) << "the same minute, or the next one if it just turned";
  EXPECT_LT(time.second, 60);
  EXPECT_LT(time.hundredths, 100);
}

}  // namespace
