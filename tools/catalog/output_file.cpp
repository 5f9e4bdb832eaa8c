// The files the tools write (see tools/catalog/output_file.h).
#include "tools/catalog/output_file.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tools/catalog/bright_star_source.h"

void write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();  // what is still buffered fails here, on a full device
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", TOOL_NAME, path.c_str());
    std::exit(1);
  }
}
