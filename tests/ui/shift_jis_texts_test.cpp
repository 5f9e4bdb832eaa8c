// Every Shift-JIS text in the sources of the program control, the panels and the sky drawing is
// documented beside it in UTF-8, and the document says what the bytes say.
//
// The sources are read as text: each run of adjacent string literals (as the compiler joins
// them) that holds a byte of 80h or above must carry a comment `// "..."` on the line where the
// run ends, or a comment line of that form just above the run's first line. The run's bytes,
// converted from Shift-JIS with iconv, must equal the comment's text (escapes such as \n
// read as in the literal).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/font_rom.h"
#include "tests/draw/picture_util.h"
#include "ui/screen_texts.h"

namespace {

struct LiteralRun {
  int first_line, last_line;
  std::string bytes;
};

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the body of a literal or a comment's quoted text from s[i] up to the closing quote,
// turning the C escapes into bytes; i is left after the quote.
std::string unescape(const std::string& s, size_t& i) {
  std::string out;
  while (i < s.size() && s[i] != '"') {
    char c = s[i++];
    if (c != '\\') {
      out += c;
      continue;
    }
    char e = s[i++];
    switch (e) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '0': out += '\0'; break;
      case 'x': {
        int v = 0;
        while (i < s.size() && hex_digit(s[i]) >= 0) v = v * 16 + hex_digit(s[i++]);
        out += static_cast<char>(v);
        break;
      }
      default: out += e; break;  // \\, \", \'
    }
  }
  ++i;
  return out;
}

// The runs of string literals of a source and its lines.
std::vector<LiteralRun> literal_runs(const std::string& text) {
  std::vector<LiteralRun> runs;
  int line = 1;
  bool joining = false;  // only blanks and comments since the last literal
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '\n') {
      ++line, ++i;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (text.compare(i, 2, "//") == 0) {
      i = text.find('\n', i);
      if (i == std::string::npos) i = text.size();
    } else if (text.compare(i, 2, "/*") == 0) {
      size_t end = text.find("*/", i + 2);
      for (size_t j = i; j < end; ++j) line += text[j] == '\n';
      i = end + 2;
    } else if (c == '\'') {
      ++i;
      while (i < text.size() && text[i] != '\'') i += text[i] == '\\' ? 2 : 1;
      ++i;
      joining = false;
    } else if (c == '"') {
      ++i;
      std::string bytes = unescape(text, i);
      if (joining) {
        runs.back().bytes += bytes;
        runs.back().last_line = line;
      } else {
        runs.push_back({line, line, bytes});
      }
      joining = true;
    } else {
      ++i;
      joining = false;
    }
  }
  return runs;
}

// The quoted text of a comment `// "..."` in line, unescaped; false when there is none.
bool documented_text(const std::string& line, bool whole_line, std::string* out) {
  size_t at = line.find("// \"");
  if (at == std::string::npos) return false;
  if (whole_line && line.find_first_not_of(' ') != at) return false;
  size_t i = at + 4, close = line.rfind('"');
  if (close < i) return false;
  std::string body = line.substr(0, close);
  *out = unescape(body + '"', i);
  return true;
}

// A byte that the machine's text routines may take for the first of a two-byte character:
// 80h..9Fh and E0h..FFh, wide enough for either of them.
bool is_sjis_lead(uint8_t b) { return (b >= 0x80 && b <= 0x9F) || b >= 0xE0; }

bool has_high_byte(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

// A source of the program with its lines.
struct Source {
  std::string name, text;
  std::vector<std::string> lines;
};

// The sources of the program control, the panels and the sky drawing: every text the program
// prints is written in them.
std::vector<Source> program_sources() {
  std::vector<Source> sources;
  for (const char* folder : {"control", "ui", "draw"}) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(ORB_SOURCE_DIR) + "/" + folder)) {
      std::string ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream file(entry.path());
      std::stringstream buffer;
      buffer << file.rdbuf();
      Source source{entry.path().filename().string(), buffer.str(), {}};
      std::istringstream split(source.text);
      for (std::string l; std::getline(split, l);) source.lines.push_back(l);
      sources.push_back(source);
    }
  }
  return sources;
}

TEST(ShiftJisTexts, EveryTextIsDocumentedAndSaysWhatItsBytesSay) {
  std::set<std::string> found;
  for (const Source& source : program_sources()) {
    for (const LiteralRun& run : literal_runs(source.text)) {
      if (!has_high_byte(run.bytes)) continue;
      std::string where = source.name + ":" + std::to_string(run.first_line);
      std::string doc;
      if (!documented_text(source.lines[run.last_line - 1], false, &doc) &&
          !(run.first_line > 1 && documented_text(source.lines[run.first_line - 2], true, &doc))) {
        ADD_FAILURE() << where << ": a Shift-JIS text without its UTF-8 beside it";
        continue;
      }
      EXPECT_EQ(utf8_from_sjis(run.bytes), doc) << where;
      found.insert(doc);
    }
  }
  // The texts named in the panels' description, so that a reader that found nothing fails.
  for (const char* text :
       {"■", "了解", "プログラムを終了します  ［画面    ］", "消去", "保存", "早見盤", "　星図",
        "Azi.     %3dﾟ", " %5.1lfﾟ\n", "モード：          経緯線：OFF   星座：OFF   ﾄﾚｰｽ：OFF",
        "星図１　", "星図２　", "早見盤１", "早見盤２",
        "マウスドライバが常駐していません。 強制終了します。"})
    EXPECT_EQ(found.count(text), 1u) << "not found: " << text;
}

// A text of the screens that is Japanese: it holds a two-byte character or a half-width
// katakana (A1h..DFh).
bool is_japanese(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

// One cell a byte of the machine's ANK set: printable ASCII, the newline of a format, and the
// half-width "ﾟ" (DFh) that stands for the degree sign.
bool ank_only(const std::string& s) {
  for (char c : s) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (!((b >= 0x20 && b < 0x7F) || b == '\n' || b == 0xDF)) return false;
  }
  return true;
}

// Every Japanese text written in the sources of the program control, the panels and the sky
// drawing is one of
// the table's, so that the English screens show none of them; every English form is ANK text.
TEST(ScreenTexts, EveryJapaneseTextOfTheProgramHasItsEnglishForm) {
  std::set<std::string> japanese, english;
  for (const ScreenTextForms& forms : SCREEN_TEXT_TABLE) {
    japanese.insert(forms.japanese);
    english.insert(forms.english);
    EXPECT_TRUE(ank_only(forms.english)) << utf8_from_sjis(forms.english);
    EXPECT_FALSE(std::string(forms.english).empty()) << utf8_from_sjis(forms.japanese);
  }
  int found = 0;
  for (const Source& source : program_sources()) {
    for (const LiteralRun& run : literal_runs(source.text)) {
      if (!is_japanese(run.bytes)) continue;
      ++found;
      EXPECT_TRUE(japanese.count(run.bytes) == 1 || english.count(run.bytes) == 1)
          << source.name << ":" << run.first_line << ": \"" << utf8_from_sjis(run.bytes)
          << "\" is no text of the table (ui/screen_texts.cpp)";
    }
  }
  EXPECT_GE(found, SCREEN_TEXTS);  // the table's own texts at least were read
}

// The page's font carries only the JIS rows up to FONT_JIS_PAGE_ROW_LAST: every two-byte
// character of every text lies within them, so the page shows each one as the window does.
TEST(ShiftJisTexts, EveryTwoByteCharacterIsInTheRowsThePageCarries) {
  int highest_row = 0;
  for (const Source& source : program_sources()) {
    for (const LiteralRun& run : literal_runs(source.text)) {
      const std::string& b = run.bytes;
      for (size_t i = 0; i < b.size(); ++i) {
        const uint8_t lead = static_cast<uint8_t>(b[i]);
        if (!is_sjis_lead(lead)) continue;  // ASCII or a half-width katakana
        std::string where = source.name + ":" + std::to_string(run.first_line);
        ASSERT_LT(i + 1, b.size()) << where << ": a lead byte without its trail";
        const uint16_t jis = font_sjis_to_jis(lead, static_cast<uint8_t>(b[++i]));
        EXPECT_GE(font_jis_index(jis), 0) << where << ": not a JIS X 0208 code";
        EXPECT_LE(jis >> 8, FONT_JIS_PAGE_ROW_LAST)
            << where << ": JIS " << std::hex << jis << " is beyond the page's rows";
        highest_row = std::max(highest_row, jis >> 8);
      }
    }
  }
  // The texts' kanji were found: 了 of 了解 is JIS 4E3Bh.
  EXPECT_GE(highest_row, 0x4E);
}

}  // namespace
