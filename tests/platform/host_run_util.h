// Runs of the real orb executable for the host tests: arguments as words (no shell), standard
// output and error captured, environment changes applied in the child only.
#pragma once

#include <string>
#include <cstdint>
#include <vector>

struct OrbRun {
  int status;       // exit status, or 128 + signal
  std::string out;  // standard output
  std::string err;  // standard error
};

// Starts program with args (argv[0] is program), waits at most timeout_s seconds (then kills
// it and reports status -1). env: "NAME=value" to set, "NAME" to remove.
OrbRun run_program(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::string>& env = {}, int timeout_s = 60);

// The whole file, or "" when it cannot be read; exists tells which.
std::string read_file(const std::string& path, bool* exists = nullptr);

// "" when the two 640 x 400 RGB pictures are equal, else how many pixels differ and the first
// of them with both colours.
std::string picture_difference(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want);
