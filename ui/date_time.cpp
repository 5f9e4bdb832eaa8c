// The date-time text of the command line (see ui/date_time.h). Not read yet.
#include "ui/date_time.h"

int32_t parse_date_time(const char*, int32_t*) { return 0; }
