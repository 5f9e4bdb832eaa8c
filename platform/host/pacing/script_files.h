// The files the script's steps ("shot", "text", "positions") and the end of a run write, as
// the shared core asks for them: written whole by platform/host/run/run_files.cpp; in the
// page, which writes no files, said to be none (platform/host/web/web_files.cpp). path is the
// file; where prefixes a message ("demo.txt:4: ", or "").
#pragma once

// The screen as a person sees it, without the pointer: a 640 x 400 RGB PNG.
void host_write_shot(const char* path, const char* where);
// The 25 rows of the text screen as UTF-8 lines, trailing blanks cut.
void host_write_text(const char* path, const char* where);
// The header line, then one row star,hr,x,y,name,designation,drawn per star position cache entry
// not hidden (program_positions_csv, platform/program.h).
void host_write_positions(const char* path, const char* where);
