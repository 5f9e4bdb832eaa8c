// Files written whole or not at all: a temporary file beside the final name, renamed into place.
#include "platform/host/files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

constexpr int TEMP_BASE_BYTES = 200;  // bytes of the final name kept in the temporary one, so
                                      // that ".NAME.orb-PID-N" stays within a name's 255
constexpr int TEMP_TRIES = 100;       // temporary names tried before giving up
constexpr const char* NEW_FILE_BASE = "new";  // stands for the name of output_open_new's file
constexpr mode_t NEW_FILE_MODE = 0666;        // as fopen creates a file; the umask takes its part
constexpr mode_t PERMISSION_BITS = 07777;

static int temp_serial;  // the N of the temporary names of this process

// Copies text into out (OUTPUT_PATH_MAX bytes). Returns 0, or ENAMETOOLONG.
static int copy_path(char out[OUTPUT_PATH_MAX], const char* text) {
  int n = std::snprintf(out, OUTPUT_PATH_MAX, "%s", text);
  return n >= 0 && n < OUTPUT_PATH_MAX ? 0 : ENAMETOOLONG;
}

// The length of path's directory part with its last '/' (0 for a name in the current
// directory).
static size_t directory_length(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? static_cast<size_t>(slash - path) + 1 : 0;
}

// Creates the temporary file of f in the directory of dir_end bytes of prefix, for the final
// name base. Returns 0 or the errno of the failed creation.
static int create_temp(OutputFile* f, const char* prefix, size_t dir_end, const char* base) {
  for (int tries = 0; tries < TEMP_TRIES; tries++) {
    int n = std::snprintf(f->temp_path, OUTPUT_PATH_MAX, "%.*s.%.*s.orb-%ld-%d",
                          static_cast<int>(dir_end), prefix, TEMP_BASE_BYTES, base,
                          static_cast<long>(getpid()), temp_serial++);
    if (n < 0 || n >= OUTPUT_PATH_MAX) return ENAMETOOLONG;
    f->fd = open(f->temp_path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
    if (f->fd >= 0) return 0;
    if (errno != EEXIST) break;
  }
  int error = errno;
  f->temp_path[0] = '\0';
  return error;
}

// Opens path as it is, for a name that is no regular file.
static int open_in_place(OutputFile* f, const char* path) {
  f->in_place = true;
  f->fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, NEW_FILE_MODE);
  return f->fd >= 0 ? 0 : errno;
}

// Records error as f's first failure and returns it.
static int fail(OutputFile* f, int error) {
  if (f->error == 0) f->error = error;
  return f->error;
}

int output_open(OutputFile* f, const char* path) {
  *f = OutputFile{};
  struct stat st;
  int error = 0;
  bool replaces = stat(path, &st) == 0;
  if (replaces) {
    if (!S_ISREG(st.st_mode)) return fail(f, open_in_place(f, path));
    // A file we may not write stays as it is, though its directory would let us replace it.
    if (faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0) return fail(f, errno);
    if (realpath(path, f->final_path) == nullptr) return fail(f, errno);
  } else {
    if (errno != ENOENT) return fail(f, errno);
    struct stat link;
    if (lstat(path, &link) == 0 && S_ISLNK(link.st_mode)) return fail(f, open_in_place(f, path));
    if ((error = copy_path(f->final_path, path)) != 0) return fail(f, error);
  }
  size_t dir_end = directory_length(f->final_path);
  error = create_temp(f, f->final_path, dir_end, f->final_path + dir_end);
  // A directory where no new file may be made, holding a file that may be written: the file
  // is written in place, as it always could be.
  if (error == EACCES && replaces) return fail(f, open_in_place(f, path));
  if (error != 0) return fail(f, error);
  if (replaces) {
    // The new file takes the older one's place with its owner and permissions. A file of
    // another user's (or group's) that we may write but could not give back to them is
    // written in place instead, so that it stays theirs, as it always was.
    if (fchown(f->fd, st.st_uid, st.st_gid) != 0) {
      output_abort(f);
      return fail(f, open_in_place(f, path));
    }
    fchmod(f->fd, st.st_mode & PERMISSION_BITS);  // it cannot fail on our own new file
  }
  return 0;
}

int output_open_new(OutputFile* f, const char* dir) {
  *f = OutputFile{};
  int n = std::snprintf(f->final_path, OUTPUT_PATH_MAX, "%s/", dir);
  if (n < 0 || n >= OUTPUT_PATH_MAX) return fail(f, ENAMETOOLONG);
  return fail(f, create_temp(f, f->final_path, static_cast<size_t>(n), NEW_FILE_BASE));
}

int output_write(OutputFile* f, const void* bytes, size_t n) {
  if (f->error != 0) return f->error;
  if (f->fd < 0) return fail(f, EBADF);
  const char* p = static_cast<const char*>(bytes);
  while (n > 0) {
    ssize_t done = write(f->fd, p, n);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return fail(f, done < 0 ? errno : EIO);
    p += done;
    n -= static_cast<size_t>(done);
  }
  return 0;
}

void output_abort(OutputFile* f) {
  if (f->fd >= 0) close(f->fd);
  if (f->temp_path[0] != '\0') unlink(f->temp_path);
  f->fd = -1;
  f->temp_path[0] = '\0';
}

// Puts the directory entry of a renamed file on the disk too. A directory that cannot be
// synced is no failure: the file stands whole under its name either way.
static void sync_directory(const char* path) {
  char dir[OUTPUT_PATH_MAX];
  size_t dir_end = directory_length(path);
  if (dir_end == 0)
    copy_path(dir, ".");
  else
    std::snprintf(dir, sizeof dir, "%.*s", static_cast<int>(dir_end), path);
  int fd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Ends the writing of f's temporary file: on the disk, closed. Returns 0 or the errno (then
// the temporary file is removed).
static int finish_temp(OutputFile* f) {
  if (f->error == 0 && f->fd < 0 && f->temp_path[0] == '\0') fail(f, EBADF);
  if (f->error == 0 && f->fd >= 0 && fsync(f->fd) != 0) fail(f, errno);
  if (f->fd >= 0 && close(f->fd) != 0) fail(f, errno);
  f->fd = -1;
  if (f->error != 0) output_abort(f);
  return f->error;
}

int output_commit(OutputFile* f) {
  if (f->in_place) {
    if (f->fd >= 0 && close(f->fd) != 0) fail(f, errno);
    f->fd = -1;
    return f->error;
  }
  if (finish_temp(f) != 0) return f->error;
  if (rename(f->temp_path, f->final_path) != 0) {
    fail(f, errno);
    output_abort(f);
    return f->error;
  }
  f->temp_path[0] = '\0';
  sync_directory(f->final_path);
  return 0;
}

int output_commit_new(OutputFile* f, const char* name) {
  if (finish_temp(f) != 0) return f->error;
  char target[OUTPUT_PATH_MAX];
  int n = std::snprintf(target, sizeof target, "%s%s", f->final_path, name);
  if (n < 0 || n >= OUTPUT_PATH_MAX) {
    output_abort(f);
    return fail(f, ENAMETOOLONG);
  }
  // A hard link appears only where no file stands; a file system without them (FAT) still
  // renames without replacing.
  int linked = link(f->temp_path, target);
  if (linked != 0 && (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS)) {
    if (renameat2(AT_FDCWD, f->temp_path, AT_FDCWD, target, RENAME_NOREPLACE) == 0) {
      f->temp_path[0] = '\0';
      sync_directory(target);
      return 0;
    }
  }
  if (linked != 0) {
    if (errno == EEXIST) return EEXIST;  // the temporary file stays for another name
    fail(f, errno);
    output_abort(f);
    return f->error;
  }
  output_abort(f);  // the file now stands under its name; its temporary name goes
  sync_directory(target);
  return 0;
}

constexpr int LINKS_FOLLOWED_MAX = 8;  // links to links followed to where a file would be made

// output_identity, depth links deep: a link that points nowhere stands for the file that
// writing through it makes.
static void identity_of(const char* path, OutputIdentity* id, int depth) {
  *id = OutputIdentity{};
  struct stat st;
  if (stat(path, &st) == 0) {
    id->exists = true;
    id->regular = S_ISREG(st.st_mode);
    id->device = static_cast<uint64_t>(st.st_dev);
    id->inode = static_cast<uint64_t>(st.st_ino);
    return;
  }
  id->regular = true;
  size_t dir_end = directory_length(path);
  char target[OUTPUT_PATH_MAX];
  ssize_t n = depth < LINKS_FOLLOWED_MAX ? readlink(path, target, sizeof target) : -1;
  if (n > 0 && n < static_cast<ssize_t>(sizeof target)) {
    target[n] = '\0';
    char next[OUTPUT_PATH_MAX];
    // A relative target is taken from the link's own directory.
    int m = target[0] == '/' ? std::snprintf(next, sizeof next, "%s", target)
                             : std::snprintf(next, sizeof next, "%.*s%s", static_cast<int>(dir_end),
                                             path, target);
    if (m >= 0 && m < OUTPUT_PATH_MAX) return identity_of(next, id, depth + 1);
  }
  char dir[OUTPUT_PATH_MAX], real[PATH_MAX];
  if (dir_end == 0)
    copy_path(dir, ".");
  else
    std::snprintf(dir, sizeof dir, "%.*s", static_cast<int>(dir_end), path);
  int k = -1;
  if (realpath(dir, real) != nullptr)
    k = std::snprintf(id->resolved, OUTPUT_PATH_MAX, "%s/%s", real, path + dir_end);
  if (k < 0 || k >= OUTPUT_PATH_MAX) copy_path(id->resolved, path);
}

void output_identity(const char* path, OutputIdentity* id) { identity_of(path, id, 0); }

bool output_same_file(const OutputIdentity& a, const OutputIdentity& b) {
  if (!a.regular || !b.regular || a.exists != b.exists) return false;
  if (a.exists) return a.device == b.device && a.inode == b.inode;
  return std::strcmp(a.resolved, b.resolved) == 0;
}
