// The system's time-zone database (see platform/host/files/zone_file.h).
#include "platform/host/files/zone_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <climits>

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

// The database's folder: TZDIR, else ZONEINFO_FOLDER.
const char* zone_folder() {
  const char* dir = std::getenv("TZDIR");
  return dir == nullptr || dir[0] == '\0' ? ZONEINFO_FOLDER : dir;
}

enum ZoneRead : uint8_t { ZONE_READ_OK, ZONE_READ_MISSING, ZONE_READ_NOT_TZIF };

// The TZif file at path into *zone.
ZoneRead read_zone_path(const char* path, TimeZone* zone) {
  static std::vector<uint8_t> bytes;
  if (!read_whole(path, &bytes)) return ZONE_READ_MISSING;
  return read_tzif(bytes.data(), bytes.size(), zone) ? ZONE_READ_OK : ZONE_READ_NOT_TZIF;
}

// The TZif file of a zone name (of the database's form) in the folder dir into *zone.
ZoneRead read_zone_named(const char* dir, const char* name, TimeZone* zone) {
  char path[PATH_MAX_BYTES];
  if (std::snprintf(path, sizeof path, "%s/%s", dir, name) >= static_cast<int>(sizeof path))
    return ZONE_READ_MISSING;
  return read_zone_path(path, zone);
}

// The longitude of the name's principal place in the folder's zone1970.tab, where it names it,
// or names the zone the name's file is a symbolic link to within the folder (the database's
// old names: US/Eastern, Asia/Calcutta).
void principal_longitude(const char* dir, const char* name, bool* found, double* longitude) {
  char path[PATH_MAX_BYTES];
  std::vector<uint8_t> bytes;
  if (std::snprintf(path, sizeof path, "%s/zone1970.tab", dir) >= static_cast<int>(sizeof path) ||
      !read_whole(path, &bytes))
    return;
  const char* tab = reinterpret_cast<const char*>(bytes.data());
  *found = zone1970_longitude(tab, bytes.size(), name, longitude);
  if (*found) return;
  static char folder[PATH_MAX], file[PATH_MAX];  // realpath writes at most PATH_MAX bytes
  if (std::snprintf(path, sizeof path, "%s/%s", dir, name) >= static_cast<int>(sizeof path) ||
      realpath(dir, folder) == nullptr || realpath(path, file) == nullptr)
    return;
  const size_t n = std::strlen(folder);
  if (std::strncmp(file, folder, n) == 0 && file[n] == '/' && zone_name_ok(file + n + 1))
    *found = zone1970_longitude(tab, bytes.size(), file + n + 1, longitude);
}

// The zone name LOCALTIME_FILE stands for, where it is a symbolic link into a folder named
// zoneinfo ("../usr/share/zoneinfo/Europe/Berlin"; the folder's posix/ and right/ copies
// name the same zones); "" where it is not, or what follows is no name of the database's form.
void localtime_name(char name[ZONE_NAME_ROOM]) {
  name[0] = '\0';
  char link[PATH_MAX_BYTES];
  const ssize_t n = readlink(LOCALTIME_FILE, link, sizeof link - 1);
  if (n <= 0) return;
  link[n] = '\0';
  const char* at = nullptr;
  for (const char* p = std::strstr(link, "zoneinfo/"); p != nullptr;
       p = std::strstr(p + 1, "zoneinfo/"))
    if (p == link || p[-1] == '/') at = p + std::strlen("zoneinfo/");
  if (at == nullptr) return;
  for (const char* copy : {"posix/", "right/"})
    if (std::strncmp(at, copy, std::strlen(copy)) == 0) at += std::strlen(copy);
  if (!zone_name_ok(at)) return;
  std::snprintf(name, ZONE_NAME_ROOM, "%s", at);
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
  const char* dir = zone_folder();
  switch (read_zone_named(dir, name, zone)) {
    case ZONE_READ_OK: break;
    case ZONE_READ_MISSING:
      std::snprintf(err, MESSAGE_MAX,
                    "option --zone: no time zone '%s' in the system's time-zone database", quoted);
      return false;
    case ZONE_READ_NOT_TZIF:
      std::snprintf(err, MESSAGE_MAX,
                    "option --zone: the time-zone database's file of '%s' is not a TZif file "
                    "ORB can read",
                    quoted);
      return false;
  }
  principal_longitude(dir, name, longitude_found, longitude);
  return true;
}

bool computer_zone_read(TimeZone* zone, char name[ZONE_NAME_ROOM], bool* longitude_found,
                        double* longitude, char err[MESSAGE_MAX]) {
  name[0] = '\0';
  *longitude_found = false;
  const char* dir = zone_folder();
  const char* tz = std::getenv("TZ");
  if (tz != nullptr && std::strcmp(tz, LOCALTIME_FILE) != 0) {
    char quoted[quote_room(QUOTE_OPTION_BYTES)];
    message_quote(tz, QUOTE_OPTION_BYTES, quoted, sizeof quoted);
    const char* t = tz[0] == ':' ? tz + 1 : tz;
    if (t[0] == '\0') {  // the C library's UTC
      zone_of_offset(0, zone);
      return true;
    }
    const size_t dir_bytes = std::strlen(dir);
    if (t[0] == '/') {  // a path: the database's own files only
      if (std::strncmp(t, dir, dir_bytes) != 0 || t[dir_bytes] != '/' ||
          !zone_name_ok(t + dir_bytes + 1)) {
        std::snprintf(err, MESSAGE_MAX,
                      "the computer's time zone TZ '%s' is no file of the system's time-zone "
                      "database",
                      quoted);
        return false;
      }
      t += dir_bytes + 1;
    }
    if (zone_name_ok(t)) {
      switch (read_zone_named(dir, t, zone)) {
        case ZONE_READ_OK:
          std::snprintf(name, ZONE_NAME_ROOM, "%s", t);
          principal_longitude(dir, name, longitude_found, longitude);
          return true;
        case ZONE_READ_MISSING: break;  // perhaps a rule: "JST-9"
        case ZONE_READ_NOT_TZIF:
          std::snprintf(err, MESSAGE_MAX,
                        "the time-zone database's file of the computer's time zone TZ '%s' is "
                        "not a TZif file ORB can read",
                        quoted);
          return false;
      }
    }
    const size_t n = std::strlen(t);
    ZoneRule rule;
    if (n > static_cast<size_t>(ZONE_TEXT_MAX) || !read_posix_rule(t, n, &rule)) {
      std::snprintf(err, MESSAGE_MAX,
                    "the computer's time zone TZ '%s' is no zone of the system's time-zone "
                    "database nor a POSIX TZ rule",
                    quoted);
      return false;
    }
    zone_of_offset(rule.standard, zone);
    zone->has_rule = true;
    zone->rule = rule;
    return true;
  }
  switch (read_zone_path(LOCALTIME_FILE, zone)) {
    case ZONE_READ_OK: break;
    case ZONE_READ_MISSING:
      std::snprintf(err, MESSAGE_MAX, "the computer's time zone: no file %s and no TZ",
                    LOCALTIME_FILE);
      return false;
    case ZONE_READ_NOT_TZIF:
      std::snprintf(err, MESSAGE_MAX,
                    "the computer's time zone: %s is not a TZif file ORB can read", LOCALTIME_FILE);
      return false;
  }
  localtime_name(name);
  if (name[0] != '\0') principal_longitude(dir, name, longitude_found, longitude);
  return true;
}
