// Globals of the panels and dialogs: the units of the time step, shared by the status panel
// and the menu bar's time-step scale, and the credit of the first picture.
#pragma once

#include <cstdint>

#include "platform/program.h"  // ProgramLanguage

// ---- Time-step units ----------------------------------------------------------------------

constexpr int32_t STEP_UNITS = 4;                    // minutes, hours, days, years
constexpr int32_t STEP_UNIT_YEARS = STEP_UNITS - 1;  // the unit of the year steps

// Minutes in one of each unit, 1; 60; 1440; 525600 (a year of 365 days). The original's table
// had a fifth entry, 20000000, that only ended the status panel's unit search, which ran past
// the table's end for larger steps; the search now stops at the years (ui/status_panel.cpp).
extern const int32_t STEP_UNIT_MINUTES[STEP_UNITS];
// The units' names, "min", "hr", "day", "yr".
extern const char* const STEP_UNIT_LABELS[STEP_UNITS];

// ---- Screen composition ---------------------------------------------------------------------

// 1 until the first picture has drawn the two credit lines, 0 from then on.
extern int16_t credit_pending;
// 1 while the credit lines stand in the picture: from the composition that drew them until
// the next one that clears the page. Read for the words of the view shown
// (program_start_words), which say when the picture has lost them.
extern int16_t credit_shown;

// ---- Language ------------------------------------------------------------------------------

// The language the screens' texts are drawn in (ui/screen_texts.h); LANGUAGE_JAPANESE, the
// original's, unless the host asked for another (program_set_language).
extern ProgramLanguage screen_language;
// True while the pictures carry the names on the chart (draw/labels.h): the host's --labels
// and its key (program_set_labels, platform/program.h). False at start.
extern bool labels_shown;
