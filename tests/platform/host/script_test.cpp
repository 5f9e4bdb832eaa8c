// The mouse script reader: every command, and every way a line can be wrong.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host/pacing/mouse_script.h"

namespace {

// A script file in the test's working directory, written from text.
std::string write_script(const std::string& name, const std::string& text) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  EXPECT_NE(f, nullptr);
  // The length comes from size(), so a 0 byte inside the text reaches the file too, and the "wb"
  // mode leaves line ends as given.
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  return name;
}

// The steps as "op a b @line" words, file steps as "op name @line".
std::vector<std::string> describe(const MouseScript& s) {
  // Indexed by the step's op, so the words must stand in the order of the op values; an op added
  // in the middle needs its word at the same place.
  static const char* const OPS[] = {"move",   "down", "up",   "click",     "rclick",
                                    "frames", "shot", "text", "positions", "type"};
  std::vector<std::string> out;
  for (const ScriptStep& st : s.steps) {
    std::string d = OPS[st.op];
    // SCRIPT_TYPE has to be tested before the file steps, because its value also satisfies the >=
    // SCRIPT_SHOT test below. The brackets make a stray blank at either end of the typed text
    // visible.
    if (st.op == SCRIPT_TYPE)
      d += std::string(" ") + ENTRY_WORDS[st.a] + " [" + script_name(s, st) + "]";
    else if (st.op >= SCRIPT_SHOT)
      d += std::string(" ") + script_name(s, st);
    else if (st.op == SCRIPT_MOVE || st.op == SCRIPT_CLICK || st.op == SCRIPT_RCLICK)
      d += " " + std::to_string(st.a) + " " + std::to_string(st.b);
    else
      d += " " + std::to_string(st.a);
    out.push_back(d + " @" + std::to_string(st.line));
  }
  return out;
}

TEST(Script, EveryCommand) {
  std::string path = write_script("script_every.txt",
                                  "# a comment line\n"
                                  "\n"
                                  "move 10 20\n"
                                  "  down left   # comment after a command\n"
                                  "up left\n"
                                  "down right\r\n"
                                  "\tup\tright\n"
                                  "click 639 399\n"
                                  "rclick 0 0\n"
                                  "frames 0\n"
                                  "frames 1000000000\n"
                                  "shot out/a.png\n"
                                  "text a.txt\n"
                                  "positions a.csv");  // no newline at the end
  MouseScript s;
  char err[MESSAGE_MAX];
  ASSERT_TRUE(script_read(path.c_str(), &s, err)) << err;
  std::vector<std::string> want = {"move 10 20 @3",      "down 0 @4",      "up 0 @5",
                                   "down 1 @6",          "up 1 @7",        "click 639 399 @8",
                                   "rclick 0 0 @9",      "frames 0 @10",   "frames 1000000000 @11",
                                   "shot out/a.png @12", "text a.txt @13", "positions a.csv @14"};
  EXPECT_EQ(describe(s), want);

  // A UTF-8 byte-order mark before the first line is not part of it; elsewhere it is.
  ASSERT_TRUE(script_read(write_script("script_bom.txt", "\xEF\xBB\xBF"
                                                         "click 1 2\n")
                              .c_str(),
                          &s, err))
      << err;
  // s still held the twelve steps of the first script, so this also shows that a read replaces the
  // old steps instead of adding to them.
  EXPECT_EQ(describe(s), std::vector<std::string>{"click 1 2 @1"});
  ASSERT_TRUE(script_read(write_script("script_bom_only.txt", "\xEF\xBB\xBF").c_str(), &s, err))
      << err;
  // A file of nothing but the mark counts as empty, and the step of the read before is gone.
  EXPECT_TRUE(s.steps.empty());

  // An empty file and one of comments only are scripts without steps.
  ASSERT_TRUE(script_read(write_script("script_empty.txt", "").c_str(), &s, err)) << err;
  EXPECT_TRUE(s.steps.empty());
  ASSERT_TRUE(script_read(write_script("script_comments.txt", "# x\n\n   # y\n").c_str(), &s, err));
  // An indented "#" starts a comment just as one in the first column does.
  EXPECT_TRUE(s.steps.empty());
}

// A typed text is the rest of its line, its inner blanks kept, those around it and a comment
// after it not; the longest one takes ENTRY_TEXT_MAX - 1 bytes, UTF-8 as it stands.
TEST(Script, TypedTexts) {
  const std::string longest(ENTRY_TEXT_MAX - 1, '9');
  std::string path = write_script("script_type.txt", "type date-time 2026 12 20 21 0\n"
                                                     "  type\tlatitude   -33.5   # south\n"
                                                     "type name \xCE\xB1  Lyr\r\n"
                                                     "type language en\n"
                                                     "type date-time " +
                                                         longest + "\n");
  MouseScript s;
  char err[MESSAGE_MAX];
  ASSERT_TRUE(script_read(path.c_str(), &s, err)) << err;
  // The 63 nines of the last line are no date, yet they are accepted: reading a script checks the
  // length of a date-time text, not its meaning.
  std::vector<std::string> want = {"type date-time [2026 12 20 21 0] @1",
                                   "type latitude [-33.5] @2", "type name [\xCE\xB1  Lyr] @3",
                                   "type language [en] @4", "type date-time [" + longest + "] @5"};
  EXPECT_EQ(describe(s), want);
}

// Each text must be refused with exactly the given message. The cases cover unknown commands,
// wrong word counts, numbers just outside their range, wrong button words, bad bytes, overlong
// lines and bad typed texts. Where the person's own word is quoted, bytes outside printable ASCII
// appear as \xNN, and a long word is cut: 40 nines show as 32 followed by "...".
TEST(Script, BadLinesNameFileAndLine) {
  // Some texts are split into two literals after a hex escape. An escape takes in every hex digit
  // that follows, so "\xBF" directly before "click" would swallow the c.
  struct Case {
    // A std::string because one text holds a 0 byte, where a C string would end. That case passes
    // its length, 19, by hand: 9 bytes for the first line, 10 for the second with the 0 byte and
    // the newline.
    std::string text;
    std::string message;  // after "script_bad.txt:"
  } cases[] = {
      {"move 1 2\njump 3 4\n", "2: unknown command 'jump'"},
      {"MOVE 1 2\n", "1: unknown command 'MOVE'"},
      {"move 1\n", "1: 'move' takes the form 'move X Y'"},
      {"move 1 2 3\n", "1: 'move' takes the form 'move X Y'"},
      {"click 1\n", "1: 'click' takes the form 'click X Y'"},
      {"rclick\n", "1: 'rclick' takes the form 'rclick X Y'"},
      {"move 640 0\n", "1: x '640' is not a whole number 0..639"},
      {"move 0 400\n", "1: y '400' is not a whole number 0..399"},
      {"move -1 0\n", "1: x '-1' is not a whole number 0..639"},
      {"click 1.5 2\n", "1: x '1.5' is not a whole number 0..639"},
      {"move 99999999999999999999 0\n", "1: x '99999999999999999999' is not a whole number 0..639"},
      {"down\n", "1: 'down' takes the form 'down left|right'"},
      {"up middle\n", "1: button 'middle' is neither 'left' nor 'right'"},
      {"down left right\n", "1: 'down' takes the form 'down left|right'"},
      {"frames\n", "1: 'frames' takes the form 'frames N'"},
      {"frames -1\n", "1: '-1' is not a whole number 0..1000000000"},
      {"frames 1000000001\n", "1: '1000000001' is not a whole number 0..1000000000"},
      {"shot\n", "1: 'shot' takes one file name (a single word)"},
      {"text a b\n", "1: 'text' takes one file name (a single word)"},
      {"\n\n\npositions\n", "4: 'positions' takes one file name (a single word)"},
      {std::string("move 1 2\nmove 1\0 2\n", 19), "2: line holds a 0 byte"},
      {"move 1 2\n" + std::string(SCRIPT_LINE_MAX + 1, ' ') + "\n",
       "2: line longer than 1024 bytes"},
      {std::string(100000, 'x'), "1: line longer than 1024 bytes"},
      {"click 1 2\n\xEF\xBB\xBF"
       "click 1 2\n",
       "2: unknown command '\\xEF\\xBB\\xBFclick'"},
      // The person's bytes reach the terminal only as printable ASCII.
      {"\x1b[2J\x1b]0;x\x07 1 2\n", "1: unknown command '\\x1B[2J\\x1B]0;x\\x07'"},
      {"move \x9b"
       "31m 0\n",
       "1: x '\\x9B31m' is not a whole number 0..639"},
      {"up \xE5\xB7\xA6\n", "1: button '\\xE5\\xB7\\xA6' is neither 'left' nor 'right'"},
      {"type\n", "1: 'type' takes the form 'type date-time|latitude|name|language TEXT'"},
      {"type date-time\n", "1: 'type' takes the form 'type date-time|latitude|name|language TEXT'"},
      {"type latitude    # none\n",
       "1: 'type' takes the form 'type date-time|latitude|name|language TEXT'"},
      {"type weather fine\n",
       "1: 'type' takes the form 'type date-time|latitude|name|language TEXT'"},
      {"type name " + std::string(ENTRY_TEXT_MAX, 'x') + "\n",
       "1: a typed text holds at most 63 bytes"},
      {"type name Ve\x01ga\n", "1: a typed text holds a control character"},
      {"type name Ve\tga\n", "1: a typed text holds a control character"},
      {"type name Ve\x7Fga\n", "1: a typed text holds a control character"},
      {"type language de\n", "1: language 'de' is neither 'en' nor 'ja'"},
      {"frames " + std::string(40, '9') + "\n",
       "1: '" + std::string(32, '9') + "...' is not a whole number 0..1000000000"},
  };
  for (const Case& c : cases) {
    std::string path = write_script("script_bad.txt", c.text);
    MouseScript s;
    char err[MESSAGE_MAX];
    // The expected message labels a failure, as the text itself may hold control bytes or run to
    // 100000 characters.
    EXPECT_FALSE(script_read(path.c_str(), &s, err)) << c.message;
    EXPECT_EQ(std::string(err), "script_bad.txt:" + c.message);
    // A script is taken whole or not at all: where a good "move 1 2" stands before the bad line,
    // its step must be gone too.
    EXPECT_TRUE(s.steps.empty());
  }
  // A line of exactly the longest length is read.
  MouseScript s;
  char err[MESSAGE_MAX];
  // "move 1 2" is 8 bytes, and the blanks fill it up to SCRIPT_LINE_MAX; the newline does not
  // count. One byte more is the refused case in the table above.
  std::string longest = "move 1 2" + std::string(SCRIPT_LINE_MAX - 8, ' ') + "\n";
  EXPECT_TRUE(script_read(write_script("script_longest.txt", longest).c_str(), &s, err)) << err;
}

// Inputs without an end: the read stops at the first byte that cannot be part of a script
// line, or past the most lines a script may have, and names the line.
TEST(Script, EndlessInputsEnd) {
  MouseScript s;
  char err[MESSAGE_MAX];
  // The device yields 0 bytes without ever a newline, so a reader that first collected a whole
  // line or file would not come back. The 0 byte is reported, not the length of the line.
  EXPECT_FALSE(script_read("/dev/zero", &s, err));
  EXPECT_EQ(std::string(err), "/dev/zero:1: line holds a 0 byte");

  // A pipe that writes blank lines for ever: the reader gives up after SCRIPT_LINES_MAX lines
  // and the writer sees the pipe close.
  std::string fifo = "script_endless.fifo";
  // A pipe left by an earlier run that was cut short would make mkfifo fail.
  std::remove(fifo.c_str());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Reader and writer need two processes, since opening a pipe for one direction blocks until the
  // other end is opened too.
  pid_t writer = fork();
  if (writer == 0) {
    std::FILE* f = std::fopen(fifo.c_str(), "wb");
    char lines[4096];
    std::memset(lines, '\n', sizeof lines);
    // The loop has no end of its own. Once the reader has closed the pipe, a write raises SIGPIPE,
    // which by default ends the child, or comes back short if that signal is ignored.
    while (f != nullptr && std::fwrite(lines, 1, sizeof lines, f) == sizeof lines) {
    }
    // _exit leaves without the exit handlers and the flushing of stdio buffers copied from the
    // parent, and keeps the child from running on into the rest of the tests.
    _exit(0);
  }
  EXPECT_FALSE(script_read(fifo.c_str(), &s, err));
  // The line named is the first one past the limit, hence the + 1.
  EXPECT_EQ(std::string(err), fifo + ":" + std::to_string(SCRIPT_LINES_MAX + 1) + ": more than " +
                                  std::to_string(SCRIPT_LINES_MAX) + " lines");
  // Killed before the wait, because a writer still blocked on the pipe would keep waitpid from
  // returning.
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
  std::remove(fifo.c_str());
}

TEST(Script, UnreadableFiles) {
  MouseScript s;
  char err[MESSAGE_MAX];
  EXPECT_FALSE(script_read("no_such_script.txt", &s, err));
  EXPECT_EQ(std::string(err), "cannot read script no_such_script.txt: No such file or directory");
  EXPECT_FALSE(script_read(".", &s, err));
  EXPECT_EQ(std::string(err), ".:1: cannot read: Is a directory");
  // The escape byte in a file name is written out as \x1B, as in the quoted words of a bad line,
  // so a name cannot send control sequences to the terminal.
  EXPECT_FALSE(script_read("no_such_\x1b[31m.txt", &s, err));
  EXPECT_EQ(std::string(err),
            "cannot read script no_such_\\x1B[31m.txt: No such file or directory");
}

}  // namespace
