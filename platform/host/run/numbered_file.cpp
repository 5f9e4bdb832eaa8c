// The window's numbered files (see platform/host/run/numbered_file.h).
#include "platform/host/run/numbered_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/host/files/png_file.h"
#include "platform/host/pacing/host_state.h"
#include "platform/host/text/message.h"

static OutputFile picture_file;  // F12's picture being written

constexpr mode_t NUMBERED_FILE_MODE = 0666;  // a new file's mode, the umask taken off

// The two loops below count on none_free beyond the limit: they make the name first and test the
// number after, so 10000 leaves "orb-NNNN.png" for the message.
void numbered_name(const NumberedKind& kind, int n, char name[NUMBERED_NAME_BYTES]) {
  if (n > NUMBERED_FILES_MAX)
    std::snprintf(name, NUMBERED_NAME_BYTES, "%s", kind.none_free);
  else
    std::snprintf(name, NUMBERED_NAME_BYTES, kind.format, n);
}

int numbered_first_free(const NumberedKind& kind) {
  char name[NUMBERED_NAME_BYTES];
  struct stat st;
  int n = 1;
  for (; n <= NUMBERED_FILES_MAX; n++) {
    numbered_name(kind, n, name);
    // lstat does not follow links, so a dangling link counts as taken. So does a name whose lookup
    // fails for a reason other than ENOENT.
    if (lstat(name, &st) != 0 && errno == ENOENT) break;
  }
  return n;
}

int numbered_commit(OutputFile* f, const NumberedKind& kind, int* number,
                    char name[NUMBERED_NAME_BYTES]) {
  for (;; ++*number) {
    numbered_name(kind, *number, name);
    if (*number > NUMBERED_FILES_MAX) return EEXIST;
    int error = output_commit_new(f, name);
    // Only a name already taken moves on to the next number. Success or another errno ends the
    // search with *number and name at the one tried: with 3 taken and 4 free, it ends at 4.
    if (error != EEXIST) return error;
  }
}

int numbered_reserve(const NumberedKind& kind, int* number, char name[NUMBERED_NAME_BYTES]) {
  for (;; ++*number) {
    numbered_name(kind, *number, name);
    if (*number > NUMBERED_FILES_MAX) return EEXIST;
    // O_EXCL makes the test and the creation one step, so of two programs trying the same name
    // just one succeeds.
    int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NUMBERED_FILE_MODE);
    if (fd >= 0) {
      close(fd);
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
}

void numbered_release(const char* name) {
  struct stat st;
  // A file that has gained content, or something other than a regular file, is left alone.
  if (lstat(name, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0) unlink(name);
}

void numbered_say_where(const char* what, const char* name, int error) {
  static char dir[OUTPUT_PATH_MAX];
  static char shown[quote_room(OUTPUT_PATH_MAX)];  // the whole directory name, however long
  const char* where = getcwd(dir, sizeof dir) != nullptr ? dir : ".";
  std::fprintf(stderr, "orb: %s %s/%s%s%s\n", what,
               message_quote(where, OUTPUT_PATH_MAX, shown, sizeof shown), name,
               error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
}

void host_write_numbered_picture(const uint8_t rgb[SCREEN_RGB_BYTES]) {
  char name[NUMBERED_NAME_BYTES];
  // Only a starting point: numbered_commit moves n on if the name is taken while the picture is
  // written.
  int n = numbered_first_free(NUMBERED_PICTURES);
  int error = output_open_new(&picture_file, ".");
  if (error == 0) error = png_write_rgb(&picture_file, rgb, SCREEN_W, SCREEN_H);
  if (error == 0)
    error = numbered_commit(&picture_file, NUMBERED_PICTURES, &n, name);
  else
    numbered_name(NUMBERED_PICTURES, n, name);
  if (error != 0) {
    output_abort(&picture_file);
    numbered_say_where("cannot write", name, error);
    host_exit_status = HOST_STATUS_FAILED;
    return;
  }
  numbered_say_where("the picture is in", name, 0);
}
