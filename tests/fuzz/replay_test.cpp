// Replays one fuzz target's corpus (the cases its fuzzer found, tests/fuzz/corpus/NAME/) as a
// normal test, in every build: each case must keep the target's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

TEST(ORB_FUZZ_SUITE, EveryCaseKeepsTheRules) {
  std::vector<std::filesystem::path> cases;
  for (const auto& e : std::filesystem::directory_iterator(ORB_CORPUS_DIR))
    if (e.is_regular_file()) cases.push_back(e.path());
  std::sort(cases.begin(), cases.end());
  ASSERT_FALSE(cases.empty()) << "no cases in " << ORB_CORPUS_DIR;
  for (const auto& path : cases) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string name = path.filename().string();
    fuzz_case_name = name.c_str();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  fuzz_case_name = nullptr;
}
