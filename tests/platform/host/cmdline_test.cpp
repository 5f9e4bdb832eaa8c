// The command line: options taken off, everything else passed on unchanged and in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/pacing/mouse_script.h"
#include "platform/host/text/cmdline.h"

namespace {

// One parse of the words after "orb".
struct Parsed {
  CmdlineResult result;
  // Null where a path option was not given. Otherwise valid only as long as words keeps its
  // strings in place, so a Parsed may be moved but a copy would still point into the original's
  // words.
  HostOptions opt;                      // its paths point into words
  std::vector<std::string> words;       // the words parsed, kept for opt's paths
  std::vector<std::string> positional;  // without argv[0]
  std::string err;
};

// Builds a command line as main would get it, parses it and gathers the outcome. The result is
// moved out or built in place, which keeps the strings where they are, so the paths in opt stay
// good for the caller. The checks inside run for every call, whatever the result: even a refused
// line must yield a positional list that starts with "orb" and ends in a null pointer.
Parsed parse(std::vector<std::string> words) {
  Parsed p;
  p.words = std::move(words);
  // The program's name has to go in before any pointer is taken: an insertion shifts the strings
  // and would leave argv pointing at the wrong text.
  p.words.insert(p.words.begin(), "orb");
  // Unlike main's argv this one has no null pointer after the last word, so the parser has to go
  // by the count.
  std::vector<char*> argv;
  for (auto& w : p.words) argv.push_back(w.data());
  // Room for the worst case, every word positional, plus the closing null pointer: {"-1"} makes
  // two words with "orb" and three slots.
  std::vector<char*> positional(argv.size() + 1);
  int count = 0;
  // Copied below whatever the result, so the parser must leave a terminated string here even when
  // it has nothing to report.
  char err[MESSAGE_MAX];
  p.result = parse_command_line(static_cast<int>(argv.size()), argv.data(), &p.opt,
                                positional.data(), &count, err);
  EXPECT_GE(count, 1);
  EXPECT_STREQ(positional[0], "orb");
  EXPECT_EQ(positional[count], nullptr);
  for (int i = 1; i < count; i++) p.positional.push_back(positional[i]);
  p.err = err;
  return p;
}

using Words = std::vector<std::string>;

// The character after two hyphens decides: a digit, a hyphen or an underscore leaves the word
// positional, while a letter, as in --bogus further down, makes it an option.
TEST(Cmdline, PositionalWordsStayAsTheyAreAndInOrder) {
  struct Case {
    Words words;
    Words positional;
  } cases[] = {
      {{}, {}},
      {{"-1"}, {"-1"}},
      {{"--5"}, {"--5"}},
      {{"66", "-500 3 21 12", "--5", "-1", "2.5"}, {"66", "-500 3 21 12", "--5", "-1", "2.5"}},
      {{"-", "-x", "---", "--9x", "--_a", ""}, {"-", "-x", "---", "--9x", "--_a", ""}},
      // options may come anywhere before a lone "--"
      {{"66", "--headless", "1993 5 10 21 30"}, {"66", "1993 5 10 21 30"}},
      // after "--" every word is positional, also "--" itself and option words
      {{"--headless", "--", "--png", "--", "-1"}, {"--png", "--", "-1"}},
  };
  for (const Case& c : cases) {
    Parsed p = parse(c.words);
    EXPECT_EQ(p.result, CMDLINE_RUN) << p.err;
    EXPECT_EQ(p.positional, c.positional);
  }
}

TEST(Cmdline, EveryOptionIsRead) {
  Parsed p = parse({"--headless", "--script",     "s.txt",      "--png",    "a.png", "--text",
                    "a.txt",      "--positions",  "a.csv",      "--record", "r.txt", "--scale",
                    "3",          "--fullscreen", "--no-mouse", "--gif",    "a.gif", "--gif-delay",
                    "65535",      "--gif-every",  "1000000",    "7"});
  ASSERT_EQ(p.result, CMDLINE_RUN) << p.err;
  EXPECT_TRUE(p.opt.headless);
  EXPECT_STREQ(p.opt.script_path, "s.txt");
  EXPECT_STREQ(p.opt.png_path, "a.png");
  EXPECT_STREQ(p.opt.text_path, "a.txt");
  EXPECT_STREQ(p.opt.positions_path, "a.csv");
  EXPECT_STREQ(p.opt.record_path, "r.txt");
  EXPECT_EQ(p.opt.scale, 3);
  EXPECT_TRUE(p.opt.fullscreen);
  EXPECT_TRUE(p.opt.no_mouse);
  EXPECT_STREQ(p.opt.gif_path, "a.gif");
  // The largest delay taken; 65536 is refused in the test of bad options. The same goes for
  // 1000000 below.
  EXPECT_EQ(p.opt.gif_delay, 65535);
  EXPECT_EQ(p.opt.gif_every, 1000000);
  // The 7 alone is left over, so each option took exactly its own value and no more.
  EXPECT_EQ(p.positional, Words{"7"});
  EXPECT_EQ(parse({"--sky", "modern"}).opt.sky, SKY_MODERN);
  // The last of a repeated option wins. Going back to the default value shows that the second one
  // is applied and not just ignored.
  EXPECT_EQ(parse({"--sky", "modern", "--sky", "original"}).opt.sky, SKY_ORIGINAL);
  EXPECT_EQ(parse({"--lang", "en"}).opt.language, LANGUAGE_ENGLISH);
  EXPECT_EQ(parse({"--lang", "en", "--lang", "ja"}).opt.language, LANGUAGE_JAPANESE);

  Parsed d = parse({});
  EXPECT_EQ(d.opt.sky, SKY_ORIGINAL);
  EXPECT_EQ(d.opt.language, LANGUAGE_JAPANESE);
  EXPECT_FALSE(d.opt.headless);
  // A path not asked for is null, not "", which is no usable file name: the parser refuses it.
  EXPECT_EQ(d.opt.script_path, nullptr);
  EXPECT_EQ(d.opt.png_path, nullptr);
  EXPECT_EQ(d.opt.scale, SCALE_DEFAULT);
  EXPECT_FALSE(d.opt.no_mouse);
  EXPECT_EQ(d.opt.gif_path, nullptr);
  EXPECT_EQ(d.opt.gif_delay, GIF_DELAY_DEFAULT);
  EXPECT_EQ(d.opt.gif_every, 1);

  // A value is the next word as it stands, even one that looks like a positional argument.
  EXPECT_STREQ(parse({"--png", "-1"}).opt.png_path, "-1");
  EXPECT_EQ(parse({"--scale", "1"}).opt.scale, 1);
  EXPECT_EQ(parse({"--scale", "16"}).opt.scale, 16);
}

TEST(Cmdline, HelpAndVersion) {
  EXPECT_EQ(parse({"--help"}).result, CMDLINE_HELP);
  EXPECT_EQ(parse({"66", "--version"}).result, CMDLINE_VERSION);
  EXPECT_EQ(parse({"--help", "--version"}).result, CMDLINE_HELP);
  // A bad option is reported even next to --help.
  EXPECT_EQ(parse({"--help", "--bogus"}).result, CMDLINE_BAD);
  EXPECT_EQ(parse({"--", "--help"}).result, CMDLINE_RUN);
  // The usage states the script reader's limits as the reader keeps them.
  std::string usage = HOST_USAGE;
  // The spaces on both sides keep a limit from being found inside a longer number, as 100 would be
  // in 1000. The usage must therefore not put punctuation or a line break next to it. The braces
  // give both values one type, which the list needs.
  for (int32_t limit : {int32_t{SCRIPT_LINE_MAX}, SCRIPT_LINES_MAX})
    EXPECT_NE(usage.find(" " + std::to_string(limit) + " "), std::string::npos) << limit;
}

// A value counts as missing when the line ends, when it is empty, or when the next word is an
// option or "--". A word such as "-2" is taken as the value and then judged, so its message quotes
// it.
TEST(Cmdline, BadOptionsNameTheOptionAndTheFault) {
  struct Case {
    Words words;
    const char* message;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus' (try --help)"},
      {{"--Headless"}, "unknown option '--Headless' (try --help)"},
      {{"--png=a.png"}, "unknown option '--png=a.png' (try --help)"},
      {{"--png"}, "option --png needs a file name"},
      {{"--text", ""}, "option --text needs a file name"},
      {{"--positions", "--headless"}, "option --positions needs a file name"},
      {{"--script", "--"}, "option --script needs a file name"},
      {{"--record"}, "option --record needs a file name"},
      {{"--scale"}, "option --scale needs a whole number"},
      {{"--sky"}, "option --sky needs original or modern"},
      {{"--lang"}, "option --lang needs en or ja"},
      {{"--lang", "EN"}, "option --lang needs en or ja, not 'EN'"},
      {{"--lang", "de"}, "option --lang needs en or ja, not 'de'"},
      {{"--sky", "Modern"}, "option --sky needs original or modern, not 'Modern'"},
      {{"--sky", "modern2"}, "option --sky needs original or modern, not 'modern2'"},
      {{"--scale", "0"}, "option --scale needs a whole number 1..16, not '0'"},
      {{"--scale", "17"}, "option --scale needs a whole number 1..16, not '17'"},
      {{"--scale", "2x"}, "option --scale needs a whole number 1..16, not '2x'"},
      {{"--scale", "-2"}, "option --scale needs a whole number 1..16, not '-2'"},
      {{"--scale", "99999999999999999999"},
       "option --scale needs a whole number 1..16, not '99999999999999999999'"},
      {{"--gif"}, "option --gif needs a file name"},
      {{"--gif-delay", "65536"}, "option --gif-delay needs a whole number 1..65535, not '65536'"},
      {{"--gif-every", "1000001"},
       "option --gif-every needs a whole number 1..1000000, not '1000001'"},
      {{"--gif-every"}, "option --gif-every needs a whole number"},
      // the first bad option is the one reported
      {{"--x", "--y"}, "unknown option '--x' (try --help)"},
      // control and non-ASCII bytes are shown escaped
      {{"--a\x1b[2J\r"}, "unknown option '--a\\x1B[2J\\x0D' (try --help)"},
      {{"--scale", "\xEF\xBC\x92"},
       "option --scale needs a whole number 1..16, not '\\xEF\\xBC\\x92'"},
  };
  for (const Case& c : cases) {
    Parsed p = parse(c.words);
    EXPECT_EQ(p.result, CMDLINE_BAD) << c.words[0];
    EXPECT_EQ(p.err, c.message);
  }
  // A very long unknown option is cut, not overrun, also when every byte is escaped.
  std::string long_option(5000, 'a');
  long_option[0] = long_option[1] = '-';
  Parsed p = parse({long_option});
  EXPECT_EQ(p.result, CMDLINE_BAD);
  // 64 characters of the word are kept, the two hyphens and 62 letters, before the dots.
  EXPECT_EQ(p.err, "unknown option '--" + std::string(62, 'a') + "...' (try --help)");
  // Each of these bytes is shown as four characters, so the whole word would take 3 + 4 * 5000 =
  // 20003.
  std::string escaped_option = "--a" + std::string(5000, '\x01');
  p = parse({escaped_option});
  EXPECT_EQ(p.result, CMDLINE_BAD);
  // Strictly less, as the buffer also holds the terminating 0. Where the cut falls is not checked
  // here.
  EXPECT_LT(p.err.size(), static_cast<size_t>(MESSAGE_MAX));
}

}  // namespace
