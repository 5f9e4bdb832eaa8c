// Runs of the real orb executable for the host tests: arguments as words (no shell), standard
// output and error captured, environment changes applied in the child only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct OrbRun {
  int status;       // exit status, or 128 + signal
  std::string out;  // standard output
  std::string err;  // standard error
};

// Starts program with args (argv[0] is program), waits at most timeout_s seconds (then kills
// it and reports status -1). env: "NAME=value" to set, "NAME" to remove. Standard output goes
// to stdout_path when one is given (out then stays empty).
OrbRun run_program(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::string>& env = {}, int timeout_s = 60,
                   const std::string& stdout_path = "");

// The whole file, or "" when it cannot be read; exists tells which.
std::string read_file(const std::string& path, bool* exists = nullptr);

// "" when the two 640 x 400 RGB pictures are equal, else how many pixels differ and the first
// of them with both colours.
std::string picture_difference(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want);

// The 640 x 400 picture of the PNG at path (a test failure, and a black picture, when it
// cannot be read).
std::vector<uint8_t> read_png(const std::string& path);

// Writes the 640 x 400 picture to path as a PNG; false when it cannot be written.
bool write_png(const std::string& path, const std::vector<uint8_t>& rgb);

// Writes text to the file at path; returns path.
std::string write_text(const std::string& path, const std::string& text);

// The pixel (x, y) of a 640 x 400 RGB picture as 0xRRGGBB.
uint32_t pixel(const std::vector<uint8_t>& rgb, int x, int y);

// Golden files. ORB_UPDATE_GOLDEN=1 in the environment rewrites them from this run instead.
// The picture at path compared pixel for pixel with BASE.png; one that differs is written
// beside it as BASE.actual.png for a look.
void expect_golden_picture(const std::string& path, const std::string& base);
// The file at path compared byte for byte with the file golden.
void expect_golden_file(const std::string& path, const std::string& golden);
