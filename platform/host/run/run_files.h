// The files a run writes: the screen as a PNG, the text screen as UTF-8 lines, the star
// position cache as CSV (host_write_shot, host_write_text and host_write_positions,
// platform/host/pacing/script_files.h). Called by the script player (the "shot", "text" and
// "positions" steps, platform/host/pacing/script_player.cpp) and at the end of the run
// (host_end_run, platform/host/run/run_end.h). Relies on the machine's composition
// (machine_compose_rgb, machine_text_utf8) and the program's program_positions_csv. The page writes
// none (platform/host/web/web_files.cpp stands in for these).
//
// Every file is written whole or not at all (platform/host/files/output_file.h): one that cannot be
// written leaves the older file of its name as it was.
// A file that cannot be written is reported (host_report_unwritable, platform/host/text/message.h)
// and makes the exit status HOST_STATUS_FAILED; the run goes on.
#pragma once

#include <cstdint>

#include "platform/host/pacing/script_files.h"
#include "platform/machine_io.h"
#include "platform/program.h"

constexpr int TEXT_DUMP_MAX = 8192;  // bytes of the text dump: 25 rows of at most 80 x 3 + 1
// Bytes of the CSV rows: every row the program can write, and the terminating 0.
constexpr int POSITIONS_CSV_MAX = POSITIONS_CSV_ROWS_MAX * POSITIONS_CSV_ROW_MAX + 1;
extern const char* const
    POSITIONS_CSV_HEADER;  // the CSV's first line "star,hr,x,y,name,designation,drawn\n"
