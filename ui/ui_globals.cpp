// The globals of the panels and dialogs (see ui/ui_globals.h).
#include "ui/ui_globals.h"

#include "data/sky_tables.h"

const int32_t STEP_UNIT_MINUTES[STEP_UNITS] = {1, MINUTES_PER_HOUR, MINUTES_PER_DAY,
                                               MINUTES_PER_YEAR};
const char* const STEP_UNIT_LABELS[STEP_UNITS] = {"min", "hr", "day", "yr"};

int16_t credit_pending = 1;
int16_t credit_shown = 0;

ProgramLanguage screen_language = LANGUAGE_JAPANESE;
bool labels_shown = false;
