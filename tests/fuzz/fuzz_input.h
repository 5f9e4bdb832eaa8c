// What the fuzz targets share: the fuzzer's bytes cut into the words of a command line, and
// the check that stops a run at a broken rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// The corpus file being replayed (tests/fuzz/replay_test.cpp), named when a rule breaks.
inline const char* fuzz_case_name = nullptr;

// Ends the run with a message naming the broken rule: the fuzzer keeps the input as a crash.
[[noreturn]] inline void fuzz_broken(const char* file, int line, const char* rule) {
  std::fprintf(stderr, "%s:%d: broken: %s%s%s\n", file, line, rule, fuzz_case_name ? ", case " : "",
               fuzz_case_name ? fuzz_case_name : "");
  std::abort();
}
#define FUZZ_REQUIRE(cond) ((cond) ? void(0) : fuzz_broken(__FILE__, __LINE__, #cond))

// The bytes as words, a 0 byte between two words (so the words hold every other byte);
// at most max_words words, the rest of the input dropped.
inline std::vector<std::string> fuzz_words(const uint8_t* data, size_t size, size_t max_words) {
  std::vector<std::string> words(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] != 0) {
      words.back().push_back(static_cast<char>(data[i]));
    } else {
      if (words.size() == max_words) break;
      words.emplace_back();
    }
  }
  return words;
}
