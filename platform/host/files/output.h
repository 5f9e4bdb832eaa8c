// The files a run writes: the screen as a PNG, the text screen as UTF-8 lines, the star
// position cache as CSV. Called by the script player (the "shot", "text" and "positions"
// steps, platform/host/pacing/script_player.cpp) and at the end of the run (host_end_run). Relies
// on the machine's composition (machine_compose_rgb, machine_text_utf8) and the program's
// program_positions_csv.
//
// Every file is written whole or not at all (platform/host/files/output_file.h): one that cannot be
// written leaves the older file of its name as it was.
// A file that cannot be written is reported (host_report_unwritable, platform/host/text/message.h)
// and makes the exit status HOST_STATUS_FAILED; the run goes on.
#pragma once

#include <cstdint>

#include "platform/machine_io.h"
#include "platform/program.h"

constexpr int TEXT_DUMP_MAX = 8192;  // bytes of the text dump: 25 rows of at most 80 x 3 + 1
// Bytes of the CSV rows: every row the program can write, and the terminating 0.
constexpr int POSITIONS_CSV_MAX = POSITIONS_CSV_ROWS_MAX * POSITIONS_CSV_ROW_MAX + 1;
extern const char* const
    POSITIONS_CSV_HEADER;  // the CSV's first line "star,hr,x,y,name,designation\n"

// The screen as a person sees it, without the pointer: a 640 x 400 RGB PNG.
void host_write_shot(const char* path, const char* where);
// The 25 rows of the text screen as UTF-8 lines, trailing blanks cut.
void host_write_text(const char* path, const char* where);
// The header line, then one row star,hr,x,y,name,designation per star position cache entry
// not hidden (program_positions_csv, platform/program.h).
void host_write_positions(const char* path, const char* where);

constexpr int NUMBERED_FILES_MAX = 9999;  // the window's files orb-0001 .. orb-9999

// The first number n of 1 .. NUMBERED_FILES_MAX whose name, format printed with n
// ("orb-%04d.png"), names nothing in the current directory; NUMBERED_FILES_MAX + 1 when every
// one does. F12's pictures and F11's animations start looking for a free name from here.
int host_first_free_number(const char* format);

// F12 of the window: writes rgb (640 x 400, the picture a person sees) as a PNG into the
// current directory under the first name orb-0001.png .. orb-9999.png that is free, so that
// an older file is never overwritten, and says where on standard error ("orb: the picture is
// in DIR/orb-0001.png"). A picture that cannot be written leaves no file and takes no number;
// it is reported with its directory ("orb: cannot write DIR/orb-0004.png: REASON").
void host_write_numbered_picture(const uint8_t rgb[SCREEN_RGB_BYTES]);

// Says on standard error where the file name of the current directory is: "orb: WHAT DIR/NAME"
// (the directory quoted as message_quote does, name as it is: one the host made).
void host_say_where(const char* what, const char* name);

// The run ends now (the script ran out, the window was closed, or the program returned):
// writes the files of --png, --text and --positions with the screen as it is, and ends the
// recordings of --record and of a GIF. Only the first call writes; later ones do nothing.
void host_end_run();
