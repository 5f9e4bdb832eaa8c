// The files the tools write (the generated tables, the accuracy report), written whole or not
// at all as the hosts write theirs (platform/host/files/output_file.h): a table that cannot be
// written in full leaves the older one as it was.
#pragma once

#include <string>

// Writes text to path, replacing the file; a file that cannot be written in full stops the
// tool with a message (TOOL_NAME, tools/catalog/bright_star_source.h).
void write_file(const std::string& path, const std::string& text);
