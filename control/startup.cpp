// The program's entry. Not written yet: it ends at once.
#include "platform/program.h"

int program_main(int, char**) { return 0; }

int program_positions_csv(char* out, int size) {
  if (size > 0) out[0] = 0;
  return 0;
}
