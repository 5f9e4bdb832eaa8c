// The files the tools write (the generated tables, the accuracy report).
#pragma once

#include <string>

// Writes text to path as it stands, replacing the file; a file that cannot be written in full
// stops the tool with a message (TOOL_NAME, tools/catalog/bright_star_source.h).
void write_file(const std::string& path, const std::string& text);
