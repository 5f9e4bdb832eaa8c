// The system's time-zone database (see platform/host/files/zone_file.h).
#include "platform/host/files/zone_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/host/text/zone_text.h"

namespace {

constexpr size_t PATH_MAX_BYTES = 4096;

bool name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '+' || c == '-';
}

// A name of the database's form: no way out of its folder, no byte a path does not need.
bool zone_name_ok(const char* name) {
  const size_t n = std::strlen(name);
  if (n == 0 || n > static_cast<size_t>(ZONE_TEXT_MAX)) return false;
  size_t part_start = 0;
  for (size_t i = 0; i <= n; ++i) {
    if (i == n || name[i] == '/') {
      const size_t part = i - part_start;
      if (part == 0) return false;  // "", "/x", "x//y", "x/"
      if ((part == 1 && name[part_start] == '.') ||
          (part == 2 && name[part_start] == '.' && name[part_start + 1] == '.'))
        return false;
      part_start = i + 1;
      continue;
    }
    if (!name_char(name[i])) return false;
  }
  return true;
}

// The whole of a regular file of at most ZONE_FILE_BYTES_MAX bytes; false when it cannot be
// read so.
bool read_whole(const char* path, std::vector<uint8_t>* out) {
  // Opened without waiting (a pipe with no writer would hold the start), then kept only when
  // it is a regular file: a pipe, a device or a folder is no file of the database.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return false;
  }
  std::FILE* f = fdopen(fd, "rb");
  if (f == nullptr) {
    close(fd);
    return false;
  }
  out->clear();
  uint8_t buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
    if (out->size() + got > static_cast<size_t>(ZONE_FILE_BYTES_MAX)) {
      std::fclose(f);
      return false;
    }
    out->insert(out->end(), buffer, buffer + got);
  }
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  return ok;
}

}  // namespace

bool zone_file_read(const char* name, TimeZone* zone, bool* longitude_found, double* longitude,
                    char err[MESSAGE_MAX]) {
  char quoted[quote_room(QUOTE_OPTION_BYTES)];
  message_quote(name, QUOTE_OPTION_BYTES, quoted, sizeof quoted);
  *longitude_found = false;
  if (!zone_name_ok(name)) {
    std::snprintf(err, MESSAGE_MAX,
                  "option --zone needs a time zone such as Europe/Berlin or a UTC offset such as "
                  "+09:00, not '%s'",
                  quoted);
    return false;
  }
  const char* dir = std::getenv("TZDIR");
  if (dir == nullptr || dir[0] == '\0') dir = ZONEINFO_FOLDER;
  char path[PATH_MAX_BYTES];
  std::vector<uint8_t> bytes;
  if (std::snprintf(path, sizeof path, "%s/%s", dir, name) >= static_cast<int>(sizeof path) ||
      !read_whole(path, &bytes)) {
    std::snprintf(err, MESSAGE_MAX,
                  "option --zone: no time zone '%s' in the system's time-zone database", quoted);
    return false;
  }
  if (!read_tzif(bytes.data(), bytes.size(), zone)) {
    std::snprintf(err, MESSAGE_MAX,
                  "option --zone: the time-zone database's file of '%s' is not a TZif file "
                  "ORB can read",
                  quoted);
    return false;
  }
  if (std::snprintf(path, sizeof path, "%s/zone1970.tab", dir) < static_cast<int>(sizeof path) &&
      read_whole(path, &bytes))
    *longitude_found = zone1970_longitude(reinterpret_cast<const char*>(bytes.data()), bytes.size(),
                                          name, longitude);
  return true;
}
