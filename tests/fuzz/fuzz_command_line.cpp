// Fuzz target: the whole command line. The host's option parser splits the words; the
// positional ones go to the program, whose start-up reads them (flags, date-time text, step,
// two angles), computes and draws the first frame and ends at its first wait.
//
// Rules: the parser's result is one of its four; a bad option comes with a one-line message;
// the positional words are the words that are not options, in order; after start-up the
// state record holds the ranges the main loop keeps; the notes on odd arguments are whole lines,
// one an argument at the most, and a latitude beyond the pole or a step of 0 has one.
#include <cstdlib>
#include <cstring>

#include "control/state/program_state.h"
#include "data/sky_tables.h"
#include "platform/host/text/cmdline.h"
#include "platform/machine.h"
#include "platform/machine_io.h"
#include "platform/program.h"
#include "tests/fuzz/fuzz_input.h"

constexpr size_t WORDS_MAX = 16;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words = fuzz_words(data, size, WORDS_MAX);
  std::vector<char*> argv;
  static char name[] = "orb";
  argv.push_back(name);
  for (std::string& w : words) argv.push_back(w.data());
  const int argc = static_cast<int>(argv.size());
  argv.push_back(nullptr);

  HostOptions opt;
  std::vector<char*> positional(argv.size() + 1);
  int count = 0;
  char err[MESSAGE_MAX];
  const CmdlineResult r =
      parse_command_line(argc, argv.data(), &opt, positional.data(), &count, err);
  FUZZ_REQUIRE(r == CMDLINE_RUN || r == CMDLINE_HELP || r == CMDLINE_VERSION || r == CMDLINE_BAD);
  FUZZ_REQUIRE(std::memchr(err, 0, MESSAGE_MAX) != nullptr);
  FUZZ_REQUIRE((r == CMDLINE_BAD) == (err[0] != '\0'));
  FUZZ_REQUIRE(std::strchr(err, '\n') == nullptr);
  FUZZ_REQUIRE(count >= 1 && count <= argc && positional[count] == nullptr);
  FUZZ_REQUIRE(opt.scale >= 1 && opt.scale <= SCALE_MAX);
  for (int i = 1; i < count; ++i) {  // every positional word is one of argv's, in order
    bool found = false;
    for (int j = 1; j < argc && !found; ++j) found = positional[i] == argv[j];
    FUZZ_REQUIRE(found);
  }
  if (r != CMDLINE_RUN) return 0;

  // The notes on odd arguments: at most one an argument and one for all after the fifth, in
  // order, each a line that fits its record.
  static ArgumentNote notes[ARGUMENT_NOTES_MAX];
  const int n = program_argument_notes(count, positional.data(), notes);
  FUZZ_REQUIRE(n >= 0 && n <= ARGUMENT_NOTES_MAX && n < count);
  for (int i = 0; i < n; ++i) {
    FUZZ_REQUIRE(notes[i].argument >= 1 && notes[i].argument < count);
    FUZZ_REQUIRE(i == 0 || notes[i].argument > notes[i - 1].argument);
    FUZZ_REQUIRE(std::memchr(notes[i].what, 0, ARGUMENT_WHAT_MAX) != nullptr && notes[i].what[0]);
    FUZZ_REQUIRE(std::memchr(notes[i].how, 0, ARGUMENT_HOW_MAX) != nullptr && notes[i].how[0]);
    FUZZ_REQUIRE(std::strchr(notes[i].how, '\n') == nullptr);
  }
  FUZZ_REQUIRE((count > 6) == (n > 0 && notes[n - 1].argument == 6));

  machine_reset();
  FUZZ_REQUIRE(program_main(count, positional.data()) == 0);
  const ProgramState& s = program_state;
  FUZZ_REQUIRE(s.year >= -YEAR_LIMIT && s.year <= YEAR_LIMIT);
  FUZZ_REQUIRE(s.minute_of_year >= 0 && s.minute_of_year < MINUTES_PER_YEAR);
  FUZZ_REQUIRE((s.display_flags & ~FLAG_PERSISTENT_MASK) == 0);
  // A latitude beyond the pole, or a step of 0, is never taken in silence.
  auto noted = [&](int argument) {
    for (int i = 0; i < n; ++i)
      if (notes[i].argument == argument) return true;
    return false;
  };
  if (count > 4 && is_planisphere(s.display_flags))
    FUZZ_REQUIRE(std::abs(s.latitude) <= 90 * 182 || noted(4));
  if (count > 3) FUZZ_REQUIRE(s.time_step != 0 || noted(3));
  return 0;
}
