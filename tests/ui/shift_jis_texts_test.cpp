// Every Shift-JIS text in the sources of the program control, the panels and the sky drawing is
// documented beside it in UTF-8, and the document says what the bytes say.
//
// The sources are read as text: each run of adjacent string literals (as the compiler joins
// them) that holds a byte of 80h or above must carry a comment `// "..."` on the line where the
// run ends, or a comment line of that form just above the run's first line. The run's bytes,
// converted from Shift-JIS with iconv, must equal the comment's text (escapes such as \n
// read as in the literal).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/draw/picture_util.h"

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

bool has_high_byte(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

TEST(ShiftJisTexts, EveryTextIsDocumentedAndSaysWhatItsBytesSay) {
  std::set<std::string> found;
  for (const char* folder : {"control", "ui", "draw"}) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(ORB_SOURCE_DIR) + "/" + folder)) {
      std::string ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream file(entry.path());
      std::stringstream buffer;
      buffer << file.rdbuf();
      std::string text = buffer.str();
      std::vector<std::string> lines;
      std::istringstream split(text);
      for (std::string l; std::getline(split, l);) lines.push_back(l);
      for (const LiteralRun& run : literal_runs(text)) {
        if (!has_high_byte(run.bytes)) continue;
        std::string where = entry.path().filename().string() + ":" + std::to_string(run.first_line);
        std::string doc;
        if (!documented_text(lines[run.last_line - 1], false, &doc) &&
            !(run.first_line > 1 && documented_text(lines[run.first_line - 2], true, &doc))) {
          ADD_FAILURE() << where << ": a Shift-JIS text without its UTF-8 beside it";
          continue;
        }
        EXPECT_EQ(utf8_from_sjis(run.bytes), doc) << where;
        found.insert(doc);
      }
    }
  }
  // The texts named in the panels' description, so that a reader that found nothing fails.
  for (const char* text :
       {"■", "了解", "プログラムを終了します  ［画面    ］", "消去", "保存", "早見盤", "　星図",
        "Azi.     %3dﾟ", " %5.1lfﾟ\n", "モード：          経緯線：OFF   星座：OFF   ﾄﾚｰｽ：OFF",
        "星図１　星図２　早見盤１早見盤２", "マウスドライバが常駐していません。 強制終了します。"})
    EXPECT_EQ(found.count(text), 1u) << "not found: " << text;
}

}  // namespace
