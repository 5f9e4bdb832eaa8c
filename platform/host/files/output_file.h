// Files written whole or not at all. A file is written under a temporary name beside its
// final one, in the same directory, and renamed into place only once every byte is written
// and on the disk (fsync), so that a full disk, a failed write or a kill in the middle leaves
// the older file as it was. A failure removes the temporary file: nothing else is left behind.
// A kill leaves it, named ".NAME.orb-PID-N" beside NAME, holding what was written so far.
//
// The same calls serve a file written at once (the PNG, the text dump, the CSV) and one
// written as the run goes (the recording of --record, an animation): open, write as often as
// needed, then commit (or abort). The record is plain; the caller owns it.
//
// A name that stands for something other than a regular file (/dev/null, /dev/full, a pipe,
// a terminal) is written in place: there is nothing to replace and nothing to rename. A
// symbolic link to a regular file is followed: its target is replaced, the link kept. A link
// that points nowhere is written in place, creating its target. So is a file in a directory
// where no new file may be made (no write permission there), and another user's file that we
// may write but whose owner a new file could not keep: as it always could be written, and
// without the rest of this guarantee. A file we may not write is not replaced either.
//
// Used by the output files (platform/host/run/run_files.cpp), the recorder
// (platform/host/pacing/recorder.cpp) and the PNG writer (platform/host/files/png_file.h). Every
// function returns 0 or an errno value; none prints anything.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int OUTPUT_PATH_MAX = 4096;  // bytes of a path with its 0, as the system takes them

// A file being written.
struct OutputFile {
  int fd = -1;            // the open file; -1 before output_open and after commit or abort
  bool in_place = false;  // written under its own name (not a regular file): nothing renamed
  int error = 0;          // errno of the first failure; once set, nothing more is written
  char final_path[OUTPUT_PATH_MAX] = {};  // where the file goes; "" for output_open_new
  char temp_path[OUTPUT_PATH_MAX] = {};   // where it is written until committed; "" in place
};

// Opens the file that is to replace (or create) path. Returns 0, or the errno of what failed
// (the temporary file cannot be created: no such directory, no permission, no room). The new
// file gets the mode (and, where permitted, the owner) of the file it replaces, or the mode a
// new file gets.
int output_open(OutputFile* f, const char* path);

// Opens a file that is to appear in directory dir under a name chosen at output_commit_new.
int output_open_new(OutputFile* f, const char* dir);

// Writes n bytes after what was written. Returns 0, or the errno of the first failed write
// (then and later: a file with a failed write is never committed).
int output_write(OutputFile* f, const void* bytes, size_t n);

// The file is whole: puts it on the disk and renames it into place. Returns 0, or the errno
// of what failed (a write before, the fsync, the close, the rename); on failure the temporary
// file is removed and the older file stays as it was.
int output_commit(OutputFile* f);

// As output_commit, for output_open_new: the file appears as dir/name only if nothing stands
// there yet. Returns EEXIST with the file kept open when a file of that name exists (try
// another name), else as output_commit.
int output_commit_new(OutputFile* f, const char* name);

// Gives the file up: closes it and removes the temporary file; the older file stays as it was.
// Does nothing when no file is open.
void output_abort(OutputFile* f);

// Where a file given by the person stands, to tell two names of one file apart.
struct OutputIdentity {
  bool exists;      // the name stands for a file now
  bool regular;     // it is a regular file, or nothing stands there yet (one would be created)
  uint64_t device;  // exists: the file's device and inode
  uint64_t inode;
  char resolved[OUTPUT_PATH_MAX];  // !exists: where writing the name would make the file, its
                                   // directory resolved (and a link that points nowhere
                                   // followed to its target)
};

// Fills *id for path.
void output_identity(const char* path, OutputIdentity* id);

// Whether two names stand for one regular file (the same device and inode), or for one file
// yet to be created (the same resolved name). Devices and pipes are never taken as the same
// file: writing one after the other is what they are for.
bool output_same_file(const OutputIdentity& a, const OutputIdentity& b);
