// The walkthroughs' scripts and their arguments.
#include "tests/walkthrough/walkthrough.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/platform/host/run_util.h"

// Finds a walkthrough's script from its name and reads from it both the program's arguments and
// the commands to play. The arguments stand in a comment line, which the command reader drops, so
// one file serves both readers. Nothing is cached: each call reads the script again.
const char* const WALKTHROUGHS[] = {"rows",     "mode",       "steps",
                                    "year",     "nav_chart",  "nav_planisphere",
                                    "quit_row", "quit_erase", "quit_keep"};
const int WALKTHROUGH_COUNT = sizeof WALKTHROUGHS / sizeof WALKTHROUGHS[0];

std::string walkthrough_script(const std::string& name) {
  return std::string(ORB_WALKTHROUGH_DIR) + "/scripts/" + name + ".txt";
}

std::vector<std::string> walkthrough_arguments(const std::string& name) {
  std::istringstream lines(read_file(walkthrough_script(name)));
  const std::string mark = "# orb ";
  for (std::string line; std::getline(lines, line);) {
    // The mark must begin the line, and the first such line wins.
    if (line.rfind(mark, 0) != 0) continue;
    std::vector<std::string> words;
    size_t i = mark.size();
    // Up to the first ':' the line holds the arguments; after it, what they mean.
    size_t end = line.find(':', i);
    if (end == std::string::npos) end = line.size();
    while (i < end) {
      if (line[i] == ' ') {
        i++;
      } else if (line[i] == '"') {
        size_t close = line.find('"', i + 1);
        words.push_back(line.substr(i + 1, close - i - 1));
        i = close + 1;
      } else {
        size_t space = line.find(' ', i);
        // A word also ends at the colon, so "# orb 66 5: text" gives 66 and 5.
        if (space == std::string::npos || space > end) space = end;
        words.push_back(line.substr(i, space - i));
        i = space;
      }
    }
    return words;
  }
  // This failure is not fatal: the caller goes on with an empty list.
  ADD_FAILURE() << walkthrough_script(name) << " has no line '# orb ...'";
  return {};
}

std::vector<std::string> walkthrough_commands(const std::string& name) {
  std::istringstream lines(read_file(walkthrough_script(name)));
  std::vector<std::string> commands;
  for (std::string line; std::getline(lines, line);) {
    // Without a '#', find gives npos and the whole line is kept; "click 5 6  # pick" ends as
    // "click 5 6".
    line = line.substr(0, line.find('#'));
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) commands.push_back(line);
  }
  return commands;
}

std::string walkthrough_mouse_only(const std::string& name, const std::string& path) {
  std::string text;
  for (const std::string& c : walkthrough_commands(name)) {
    std::string op = c.substr(0, c.find(' '));
    // Clicks and frames stay in their order, so the run takes the same course.
    if (op != "shot" && op != "text" && op != "positions") text += c + "\n";
  }
  return write_text(path, text);
}
