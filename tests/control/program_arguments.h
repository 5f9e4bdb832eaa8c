// Runs program_main with "orb" and the given positional words as its argv, as the hosts hand
// them over. Shared by the test hosts that drive the whole program.
#pragma once

#include "platform/program.h"

// Words beyond the five positional arguments and a few more are dropped.
inline int run_program_with_words(int argc_words, const char* const* words) {
  constexpr int ARGV_MAX = 8;  // "orb", up to six words, the closing null
  static char name[] = "orb";
  char* argv[ARGV_MAX] = {name};
  int argc = 1;
  for (int i = 0; i < argc_words && argc < ARGV_MAX - 1; ++i)
    argv[argc++] = const_cast<char*>(words[i]);
  argv[argc] = nullptr;
  return program_main(argc, argv);
}
