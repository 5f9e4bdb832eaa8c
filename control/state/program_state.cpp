// The program state record (see control/state/program_state.h).
#include "control/state/program_state.h"

ProgramState program_state;
