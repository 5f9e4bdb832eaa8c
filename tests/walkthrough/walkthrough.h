// The walkthroughs of scripts/: what a person does with ORB, as mouse scripts. Each script
// names the arguments it is run with in its line "# orb WORD ...", words in double quotes
// where they hold blanks. Shared by the headless and the window walkthrough tests.
#pragma once

#include <string>
#include <vector>

// Every walkthrough, by the name of its script (scripts/NAME.txt).
extern const char* const WALKTHROUGHS[];
extern const int WALKTHROUGH_COUNT;

// The path of scripts/NAME.txt.
std::string walkthrough_script(const std::string& name);

// The words of the script's "# orb ..." line (a test failure when it has none).
std::vector<std::string> walkthrough_arguments(const std::string& name);

// The commands of the script, one a line, comments and blank lines left out.
std::vector<std::string> walkthrough_commands(const std::string& name);

// Writes the script's commands without its file steps (shot, text, positions) to path and
// returns path: for runs beside the one that checks those files, which would write them too.
std::string walkthrough_mouse_only(const std::string& name, const std::string& path);
