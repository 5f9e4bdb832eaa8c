// The main loop's state and the run state (see control/loop_state.h).
#include "control/loop_state.h"

LoopState loop_state;
int32_t quit_state;
