// A library put before the C library (LD_PRELOAD) into a run of orb, to make one of its file
// system calls fail or to kill it at a chosen point. ORB_WRITE_FAULT in the environment says
// what and where:
//   fail-write:N   the Nth write(2) to a file (not standard input, output or error) fails
//                  with ENOSPC, as on a full disk, and so does every later one
//   kill-write:N   the process is killed (SIGKILL) just before the Nth such write
//   fail-fsync     every fsync(2) fails with EIO
//   fail-rename    every rename(2) fails with EXDEV
//   deny-create    every open(2) that must create a new file (O_CREAT | O_EXCL) fails with
//                  EACCES, as in a directory without write permission
// Without ORB_WRITE_FAULT every call goes on to the C library as it is.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum Fault {
  FAULT_NONE,
  FAULT_FAIL_WRITE,
  FAULT_KILL_WRITE,
  FAULT_FAIL_FSYNC,
  FAULT_FAIL_RENAME,
  FAULT_DENY_CREATE
};

Fault fault = FAULT_NONE;
long fault_at = 0;     // the N of the write faults
long writes_seen = 0;  // writes to files so far
bool read_setting = false;

void read_fault() {
  if (read_setting) return;
  read_setting = true;
  const char* s = std::getenv("ORB_WRITE_FAULT");
  if (s == nullptr) return;
  if (std::strncmp(s, "fail-write:", 11) == 0)
    fault = FAULT_FAIL_WRITE, fault_at = std::atol(s + 11);
  else if (std::strncmp(s, "kill-write:", 11) == 0)
    fault = FAULT_KILL_WRITE, fault_at = std::atol(s + 11);
  else if (std::strcmp(s, "fail-fsync") == 0)
    fault = FAULT_FAIL_FSYNC;
  else if (std::strcmp(s, "fail-rename") == 0)
    fault = FAULT_FAIL_RENAME;
  else if (std::strcmp(s, "deny-create") == 0)
    fault = FAULT_DENY_CREATE;
}

template <typename F>
F next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int fd, const void* buf, size_t n) {
  read_fault();
  if (fd > STDERR_FILENO && (fault == FAULT_FAIL_WRITE || fault == FAULT_KILL_WRITE)) {
    writes_seen++;
    if (fault == FAULT_KILL_WRITE && writes_seen == fault_at) raise(SIGKILL);
    if (fault == FAULT_FAIL_WRITE && writes_seen >= fault_at) {
      errno = ENOSPC;
      return -1;
    }
  }
  return next<ssize_t (*)(int, const void*, size_t)>("write")(fd, buf, n);
}

extern "C" int fsync(int fd) {
  read_fault();
  if (fault == FAULT_FAIL_FSYNC) {
    errno = EIO;
    return -1;
  }
  return next<int (*)(int)>("fsync")(fd);
}

extern "C" int rename(const char* from, const char* to) {
  read_fault();
  if (fault == FAULT_FAIL_RENAME) {
    errno = EXDEV;
    return -1;
  }
  return next<int (*)(const char*, const char*)>("rename")(from, to);
}

extern "C" int open(const char* path, int flags, ...) {
  read_fault();
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0) {
    std::va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  if (fault == FAULT_DENY_CREATE && (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL)) {
    errno = EACCES;
    return -1;
  }
  return next<int (*)(const char*, int, ...)>("open")(path, flags, mode);
}
