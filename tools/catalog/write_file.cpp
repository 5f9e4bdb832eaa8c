// The files the tools write (see tools/catalog/write_file.h).
#include "tools/catalog/write_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/host/files/output_file.h"
#include "tools/catalog/bright_star_source.h"

void write_file(const std::string& path, const std::string& text) {
  // One OutputFile serves every call, so two calls must not overlap, as on two threads.
  static OutputFile out;
  int error = output_open(&out, path.c_str());
  // Each step runs only while error is 0, so the first failure skips the rest and its code reaches
  // strerror.
  if (error == 0) error = output_write(&out, text.data(), text.size());
  if (error == 0) error = output_commit(&out);
  if (error != 0) {
    output_abort(&out);
    std::fprintf(stderr, "%s: cannot write %s: %s\n", TOOL_NAME, path.c_str(), std::strerror(error));
    std::exit(1);
  }
}
