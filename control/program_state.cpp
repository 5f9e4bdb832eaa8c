// The program state record (see control/program_state.h).
#include "control/program_state.h"

ProgramState program_state;
