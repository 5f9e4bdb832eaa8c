// The Sun, the Moon and the planets of the modern sky against ERFA, for the accuracy report
// (tools/accuracy/accuracy_report.cpp).
#pragma once

#include <string>

// Measures every body over its years and returns the report's section on them (Markdown);
// *met is set to whether each body meets its goal (1.5 pixels, the Moon 2).
std::string body_accuracy_section(bool* met);
