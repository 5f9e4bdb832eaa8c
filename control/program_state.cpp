// The program state record and the run state (see control/program_state.h).
#include "control/program_state.h"

ProgramState program_state;
int32_t quit_state;
LoopState loop_state;
