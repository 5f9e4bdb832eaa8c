// The text console: escape sequences, Shift-JIS cells, wrapping, scrolling and printing.
#include "platform/console.h"
#include "platform/machine.h"
#include "tests/platform/machine_test_host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class Console : public ::testing::Test {
 protected:
  void SetUp() override { test_host_reset(); }
  static void print(const char* s) { console_write(s, static_cast<int>(std::strlen(s))); }
  static uint16_t code(int row, int column) {
    return text_memory.code[row * TEXT_COLUMNS + column];
  }
  static uint8_t attr(int row, int column) { return text_memory.attr[row * TEXT_COLUMNS + column]; }
  static int cursor_row() { return console_state.row; }
  static int cursor_column() { return console_state.column; }
  // The text screen as UTF-8, as the host's text dump writes it.
  static std::string text() {
    char out[4096];
    machine_text_utf8(out, sizeof out);
    return out;
  }
  static std::string row_text(int row) {
    std::string all = text();
    size_t start = 0;
    for (int r = 0; r < row; ++r) start = all.find('\n', start) + 1;
    return all.substr(start, all.find('\n', start) - start);
  }
};

constexpr uint16_t KANJI_LEFT_3021 = 0x2110;  // JIS 3021h: low byte 30h - 20h, high byte 21h

TEST_F(Console, StartUpAndExitSequences) {
  print("junk");
  print("\x1b[>3l\x1b[>1h\x1b*\x1b[37m\x1b[>5h");
  EXPECT_FALSE(console_state.twenty_lines);
  EXPECT_FALSE(console_state.key_line_shown);
  EXPECT_FALSE(console_state.cursor_shown);
  EXPECT_EQ(code(0, 0), TEXT_BLANK) << "\\e* clears";
  EXPECT_EQ(cursor_row(), 0);
  EXPECT_EQ(cursor_column(), 0);
  EXPECT_EQ(console_state.attr, ATTR_WHITE);
  print("abc\x1b[23;01H\x1b[37m\x1b[>5l");
  EXPECT_TRUE(console_state.cursor_shown);
  EXPECT_EQ(cursor_row(), 22);
  EXPECT_EQ(cursor_column(), 0);
  EXPECT_EQ(code(0, 0), 'a');
  print("\x1b[2J");
  EXPECT_EQ(code(0, 0), TEXT_BLANK) << "\\e[2J clears";
  EXPECT_EQ(cursor_row(), 0);
}

TEST_F(Console, CursorPositionIsOneBasedAndHeldOnTheScreen) {
  const struct {
    const char* seq;
    int row, column;
  } cases[] = {
      {"\x1b[05;12H", 4, 11}, {"\x1b[25;80H", 24, 79}, {"\x1b[99;99H", 24, 79}, {"\x1b[H", 0, 0},
      {"\x1b[;7H", 0, 6},     {"\x1b[3H", 2, 0},       {"\x1b[00;00H", 0, 0},
  };
  for (const auto& k : cases) {
    print("\x1b[10;10H");
    print(k.seq);
    EXPECT_EQ(cursor_row(), k.row) << k.seq + 1;
    EXPECT_EQ(cursor_column(), k.column) << k.seq + 1;
  }
  print("\x1b[02;03Hx");
  EXPECT_EQ(code(1, 2), 'x');
}

TEST_F(Console, ColourCodes) {
  const uint8_t want[8] = {0x01, 0x41, 0x81, 0xC1, 0x21, 0x61, 0xA1, 0xE1};  // GRB in bits 7, 6, 5
  for (int c = 0; c < 8; ++c) {
    char seq[16];
    std::snprintf(seq, sizeof seq, "\x1b[3%dmX", c);
    print(seq);
    EXPECT_EQ(attr(0, c), want[c]) << "colour " << c;
  }
  print("\x1b[31m\x1b[0mY\x1b[31m\x1b[mZ");
  EXPECT_EQ(attr(0, 8), ATTR_WHITE);
  EXPECT_EQ(attr(0, 9), ATTR_WHITE);
}

TEST_F(Console, UnknownSequencesAreSkippedWhole) {
  print("\x1b[?25h\x1b[5q\x1b[>9h\x1b[2K\x1bZ\x1b[1;2;3;4;5;6;7;8;9;10m\x1b[44m");
  print("\x1b[000000000000000000000000000000001m");  // longer than a sequence can be
  print("\x1b[3\n1m");                               // broken by a newline
  print("ok");
  EXPECT_EQ(row_text(0), "");
  EXPECT_EQ(row_text(1), "1mok");
  EXPECT_EQ(console_state.attr, ATTR_WHITE);
  EXPECT_TRUE(console_state.cursor_shown);
  print("\x01\x07\x7f\x80\xfd\x1b\x1b[32mG");  // control bytes and unused codes; ESC ESC restarts
  EXPECT_EQ(row_text(1), "1mokG");
  EXPECT_EQ(attr(1, 4), 0x81);
}

TEST_F(Console, SequencesAndKanjiSplitAcrossWrites) {
  print("\x1b[");
  print("4;");
  print("2H\x88");
  print("\x9F");
  EXPECT_EQ(code(3, 1), KANJI_LEFT_3021);
  EXPECT_EQ(code(3, 2), KANJI_LEFT_3021 | TEXT_KANJI_RIGHT);
  EXPECT_EQ(cursor_column(), 3);
}

TEST_F(Console, KanjiTakesTwoCellsAndKatakanaOne) {
  print("\x88\x9F\xB6\xC5\x41");  // 亜, half-width ka, na, A
  EXPECT_EQ(code(0, 0), KANJI_LEFT_3021);
  EXPECT_EQ(code(0, 1), KANJI_LEFT_3021 | TEXT_KANJI_RIGHT);
  EXPECT_EQ(code(0, 2), 0xB6);
  EXPECT_EQ(code(0, 3), 0xC5);
  EXPECT_EQ(code(0, 4), 'A');
  EXPECT_EQ(row_text(0), "亜ｶﾅA");
  print("\x88\x1b[mB");  // a lead byte without its second byte is dropped
  EXPECT_EQ(row_text(0), "亜ｶﾅAB");
}

TEST_F(Console, KanjiAtColumn80WrapsWhole) {
  print("\x1b[01;80H\x88\x9F");
  EXPECT_EQ(code(0, 79), TEXT_BLANK);
  EXPECT_EQ(code(1, 0), KANJI_LEFT_3021);
  EXPECT_EQ(code(1, 1), KANJI_LEFT_3021 | TEXT_KANJI_RIGHT);
  print("\x1b[03;79H\x88\x9F");  // columns 79 and 80 fit
  EXPECT_EQ(code(2, 78), KANJI_LEFT_3021);
  EXPECT_EQ(code(2, 79), KANJI_LEFT_3021 | TEXT_KANJI_RIGHT);
  EXPECT_EQ(cursor_row(), 2);
  print("x");  // the full row wraps before the next character
  EXPECT_EQ(code(3, 0), 'x');
}

TEST_F(Console, BottomRowScrolls) {
  print("top\x1b[25;80H\x88\x9F");  // a kanji at the last cell of the screen
  EXPECT_EQ(row_text(0), "") << "the screen moved up one row";
  EXPECT_EQ(code(24, 0), KANJI_LEFT_3021);
  EXPECT_EQ(cursor_row(), 24);
  print("\x1b[25;01Hend\n");
  EXPECT_EQ(row_text(23), "end");
  EXPECT_EQ(row_text(24), "");
  print("\x1b[25;80Hz\n");  // a full row and a newline: one new row, not two
  const std::string blanks_then_z = std::string(79, ' ').append(1, 'z');
  EXPECT_EQ(row_text(23), blanks_then_z);
  EXPECT_EQ(cursor_row(), 24);
  EXPECT_EQ(cursor_column(), 0);
}

TEST_F(Console, PrintfAndPuts) {
  EXPECT_EQ(console_printf("%4d %-3s|%+.1f", 42, "ab", 2.25), 13);
  console_puts("\xd4\xb0\xd9");  // half-width katakana line
  console_puts("next");
  EXPECT_EQ(row_text(0), "  42 ab |+2.2ﾔｰﾙ");
  EXPECT_EQ(row_text(1), "next");
  EXPECT_EQ(cursor_row(), 2);
  std::string big(2000, 'q');
  EXPECT_EQ(console_printf("%s", big.c_str()), CONSOLE_PRINTF_MAX - 1)
      << "one call prints at most its buffer";
}

TEST_F(Console, TextDumpCutsTrailingBlanksAndFitsItsBuffer) {
  print("\x1b[02;05Hhi  \x1b[36m\x88\x9F ");
  std::string t = text();
  EXPECT_EQ(t.substr(0, 14), "\n    hi  亜\n\n");
  char small[8];
  EXPECT_EQ(machine_text_utf8(small, sizeof small), 7);
  EXPECT_STREQ(small, "\n    hi");
  char tiny[11];  // "\n    hi  " + 3 bytes of 亜 do not fit: cut before the character
  EXPECT_EQ(machine_text_utf8(tiny, sizeof tiny), 9);
}

}  // namespace
