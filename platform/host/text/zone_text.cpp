// The texts and files of a time zone (see platform/host/text/zone_text.h).
#include "platform/host/text/zone_text.h"

#include <cstring>

namespace {

constexpr int32_t SECONDS_PER_HOUR = 3600;
constexpr int32_t SECONDS_PER_MINUTE = 60;
constexpr size_t TZIF_HEADER_BYTES = 44;
constexpr uint32_t TZIF_TYPES_MAX = 256;       // type indices are one byte
constexpr int32_t RULE_HOURS_MAX = 167;        // a change's time of day, RFC 8536 version 3
constexpr int32_t RULE_OFFSET_HOURS_MAX = 24;  // an offset of a POSIX TZ rule

bool digit(char c) { return c >= '0' && c <= '9'; }

// Big-endian. Each byte is widened to uint32_t before its shift, so a first byte of 0x80 or more
// never lands in the sign bit of an int.
uint32_t be32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}
// Joined as unsigned and cast only at the end, so times before 1970 come out negative.
int64_t be64(const uint8_t* p) {
  return static_cast<int64_t>(uint64_t{be32(p)} << 32 | be32(p + 4));
}

// The six counts of a TZif header.
struct TzifCounts {
  uint32_t isut, isstd, leap, time, type, chars;
};

// The bytes of a data block after a header with these counts and times of time_bytes bytes.
uint64_t data_bytes(const TzifCounts& c, uint64_t time_bytes) {
  // Per change a time and a one-byte type index, per type 6 bytes, per leap second a time and a
  // 4-byte correction. The counts come from the file, up to 32 bits each: in 64 bits the sum
  // cannot wrap, so the callers' check against the bytes they hold is sound.
  return uint64_t{c.time} * time_bytes + c.time + uint64_t{c.type} * 6 + c.chars +
         uint64_t{c.leap} * (time_bytes + 4) + c.isstd + c.isut;
}

bool read_header(const uint8_t* p, size_t n, TzifCounts* c) {
  if (n < TZIF_HEADER_BYTES || std::memcmp(p, "TZif", 4) != 0) return false;
  const uint8_t version = p[4];
  if (version != 0 && (version < '2' || version > '4')) return false;
  c->isut = be32(p + 20);
  c->isstd = be32(p + 24);
  c->leap = be32(p + 28);
  c->time = be32(p + 32);
  c->type = be32(p + 36);
  c->chars = be32(p + 40);
  // The bounds on type and time keep read_data inside its offsets table and the zone's change
  // arrays. The chars and leap counts are bounded only by the callers' size check.
  return c->type >= 1 && c->type <= TZIF_TYPES_MAX && (c->isut == 0 || c->isut == c->type) &&
         (c->isstd == 0 || c->isstd == c->type) && c->time <= uint32_t{ZONE_CHANGES_MAX};
}

bool offset_in_range(int64_t s) { return s > -ZONE_OFFSET_LIMIT && s < ZONE_OFFSET_LIMIT; }

// The changes and types of a data block (checked to lie within the bytes) into *z.
bool read_data(const uint8_t* p, const TzifCounts& c, int time_bytes, TimeZone* z) {
  // The three tables follow one another without padding, so each start is derived from the counts
  // before it.
  const uint8_t* times = p;
  const uint8_t* indices = times + uint64_t{c.time} * time_bytes;
  const uint8_t* types = indices + c.time;
  int32_t offsets[TZIF_TYPES_MAX];
  for (uint32_t t = 0; t < c.type; ++t) {
    const int64_t off = static_cast<int32_t>(be32(types + 6 * t));
    // A type is a 4-byte offset, a summer-time flag of 0 or 1 and an index into the abbreviations.
    // The flag and the index are checked but not kept.
    if (!offset_in_range(off) || types[6 * t + 4] > 1 || types[6 * t + 5] >= c.chars) return false;
    offsets[t] = static_cast<int32_t>(off);
  }
  z->changes = static_cast<int32_t>(c.time);
  // Times before the first change take the offset of type 0, which exists because read_header
  // refuses a file without types.
  z->offset_before = offsets[0];
  for (uint32_t i = 0; i < c.time; ++i) {
    const int64_t at =
        time_bytes == 8 ? be64(times + 8 * i) : static_cast<int32_t>(be32(times + 4 * i));
    // Strictly rising: two changes at the same time are refused too.
    if (i > 0 && at <= z->change_at[i - 1]) return false;
    if (indices[i] >= c.type) return false;
    z->change_at[i] = at;
    z->offset_after[i] = offsets[indices[i]];
  }
  return true;
}

// ---- POSIX TZ rule ----

struct Cursor {
  const char* p;
  const char* end;
  bool at_end() const { return p >= end; }
  // The end reads as a 0 byte, which is no digit, sign or separator, so the readers below stop
  // there without a length test of their own.
  char peek() const { return p < end ? *p : '\0'; }
};

// A zone abbreviation: 3 or more letters, or "<" 3 or more of letters, digits, "+", "-" ">".
bool read_name(Cursor* c) {
  int count = 0;
  if (c->peek() == '<') {
    ++c->p;
    while (!c->at_end() && *c->p != '>') {
      const char ch = *c->p;
      if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || digit(ch) || ch == '+' ||
            ch == '-'))
        return false;
      ++c->p;
      ++count;
    }
    if (c->at_end()) return false;
    ++c->p;  // '>'
    return count >= 3;
  }
  while (!c->at_end() && ((*c->p >= 'A' && *c->p <= 'Z') || (*c->p >= 'a' && *c->p <= 'z'))) {
    ++c->p;
    ++count;
  }
  return count >= 3;
}

// [+-]hh[:mm[:ss]] with hh 0..max_hours, into seconds (the sign as written).
bool read_clock(Cursor* c, int32_t max_hours, int32_t* seconds) {
  int32_t sign = 1;
  if (c->peek() == '+' || c->peek() == '-') {
    // One sign covers the whole clock: "-1:30" gives -(3600 + 1800) = -5400.
    sign = c->peek() == '-' ? -1 : 1;
    ++c->p;
  }
  int32_t parts[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    if (k > 0) {
      if (c->peek() != ':') break;
      ++c->p;
    }
    int digits = 0;
    int32_t v = 0;
    // Three digits are room for the 167 hours of a rule's time of day and keep v from overflowing.
    // A fourth digit fails the test below, as do minutes or seconds that are not exactly two
    // digits.
    while (digit(c->peek()) && digits < 3) {
      v = v * 10 + (*c->p - '0');
      ++c->p;
      ++digits;
    }
    if (digits == 0 || digit(c->peek()) || (k > 0 && (digits != 2 || v > 59))) return false;
    parts[k] = v;
  }
  if (parts[0] > max_hours) return false;
  *seconds = sign * (parts[0] * SECONDS_PER_HOUR + parts[1] * SECONDS_PER_MINUTE + parts[2]);
  return true;
}

// A decimal number of 1 to 4 digits within lo..hi. It stops at the first other character and
// leaves that to the caller, such as the "." between the parts of "M3.5.0".
bool read_number(Cursor* c, int32_t lo, int32_t hi, int32_t* out) {
  int digits = 0;
  int32_t v = 0;
  while (digit(c->peek()) && digits < 4) {
    v = v * 10 + (*c->p - '0');
    ++c->p;
    ++digits;
  }
  if (digits == 0 || digit(c->peek()) || v < lo || v > hi) return false;
  *out = v;
  return true;
}

// A day of change and its optional "/time" (default 02:00).
bool read_day(Cursor* c, ZoneDay* d) {
  int32_t v;
  *d = ZoneDay{};
  if (c->peek() == 'M') {
    ++c->p;
    int32_t m, w, wd;
    if (!read_number(c, 1, 12, &m) || c->peek() != '.') return false;
    ++c->p;
    if (!read_number(c, 1, 5, &w) || c->peek() != '.') return false;
    ++c->p;
    if (!read_number(c, 0, 6, &wd)) return false;
    d->kind = ZONE_DAY_MONTH_WEEK;
    d->month = static_cast<int8_t>(m);
    d->week = static_cast<int8_t>(w);
    d->weekday = static_cast<int8_t>(wd);
  } else if (c->peek() == 'J') {
    ++c->p;
    if (!read_number(c, 1, 365, &v)) return false;
    d->kind = ZONE_DAY_JULIAN_NO_LEAP;
    d->n = static_cast<int16_t>(v);
  } else {
    if (!read_number(c, 0, 365, &v)) return false;
    d->kind = ZONE_DAY_OF_YEAR;
    d->n = static_cast<int16_t>(v);
  }
  // Set before the "/" is looked for, so "M3.5.0" changes at 7200 seconds and "M10.5.0/3" at
  // 10800. The time may be negative or beyond 24 hours.
  d->seconds = 2 * SECONDS_PER_HOUR;
  if (c->peek() == '/') {
    ++c->p;
    if (!read_clock(c, RULE_HOURS_MAX, &d->seconds)) return false;
  }
  return true;
}

}  // namespace

bool read_utc_offset(const char* text, int32_t* seconds) {
  if (text[0] != '+' && text[0] != '-') return false;
  const int32_t sign = text[0] == '-' ? -1 : 1;
  const char* p = text + 1;
  int32_t hours = 0, minutes = 0;
  int hour_digits = 0;
  while (digit(*p) && hour_digits < 2) hours = hours * 10 + (*p++ - '0'), ++hour_digits;
  if (hour_digits == 0) return false;
  if (*p == ':') ++p;
  if (*p != '\0') {
    // After one digit of hours the minutes need the colon: "+5:45" passes because p[-1] is ":".
    if (hour_digits != 2 && p[-1] != ':') return false;  // "+530" is not read as 5:30
    // Tested left to right, so a text that ends early stops at its 0 and p[2] is read only after
    // two digits.
    if (!digit(p[0]) || !digit(p[1]) || p[2] != '\0') return false;
    minutes = (p[0] - '0') * 10 + (p[1] - '0');
    if (minutes > 59) return false;
  } else if (p[-1] == ':') {
    return false;  // "+09:"
  }
  const int32_t total = hours * 60 + minutes;
  // The limit is on the total: "+18:00" is 1080 minutes and passes, "+18:01" does not.
  if (total > UTC_OFFSET_MAX_MINUTES) return false;
  *seconds = sign * total * SECONDS_PER_MINUTE;
  return true;
}

void zone_of_offset(int32_t seconds, TimeZone* zone) {
  // With no changes the change arrays mean nothing and are left as they were.
  zone->changes = 0;
  zone->offset_before = seconds;
  zone->has_rule = false;
  zone->rule = ZoneRule{};
  zone->rule.standard = seconds;
}

double meridian_of(const TimeZone& zone) {
  const int32_t standard = zone.has_rule      ? zone.rule.standard
                           : zone.changes > 0 ? zone.offset_after[zone.changes - 1]
                                              : zone.offset_before;
  // +09:00 is 32400 / 240 = 135 degrees. +13:00 gives 195, which the wrap below turns into -165.
  double longitude = standard / 240.0;  // 240 seconds a degree
  if (longitude > 180.0) longitude -= 360.0;
  if (longitude < -180.0) longitude += 360.0;
  return longitude;
}

bool read_posix_rule(const char* text, size_t n, ZoneRule* r) {
  Cursor c{text, text + n};
  *r = ZoneRule{};
  int32_t west;
  if (!read_name(&c) || !read_clock(&c, RULE_OFFSET_HOURS_MAX, &west)) return false;
  // POSIX counts offsets positive to the west, the zone counts them east: the -1 of "CET-1CEST"
  // becomes +3600.
  r->standard = -west;
  if (c.at_end()) return true;
  if (!read_name(&c)) return false;
  r->summer = true;
  // Summer time is an hour ahead of standard unless the rule gives its own offset before the
  // comma.
  r->daylight = r->standard + SECONDS_PER_HOUR;
  if (c.peek() != ',') {
    if (!read_clock(&c, RULE_OFFSET_HOURS_MAX, &west)) return false;
    r->daylight = -west;
  }
  if (!offset_in_range(r->daylight)) return false;  // "CET-24EST": 25 hours east
  if (c.peek() != ',') return false;                // summer time needs its days
  ++c.p;
  if (!read_day(&c, &r->start) || c.peek() != ',') return false;
  ++c.p;
  if (!read_day(&c, &r->end)) return false;
  // Bytes left over after the second day make the whole rule invalid.
  return c.at_end();
}

bool read_tzif(const uint8_t* bytes, size_t n, TimeZone* z) {
  TzifCounts c1;
  if (!read_header(bytes, n, &c1)) return false;
  // In a version 2+ file this block is only stepped over, but its header must still pass, since
  // its counts tell where the second header begins.
  const uint64_t v1_end = TZIF_HEADER_BYTES + data_bytes(c1, 4);
  if (v1_end > n) return false;
  *z = TimeZone{};
  if (bytes[4] == 0) return read_data(bytes + TZIF_HEADER_BYTES, c1, 4, z);

  const uint8_t* h2 = bytes + v1_end;
  const size_t left = n - static_cast<size_t>(v1_end);
  TzifCounts c2;
  if (!read_header(h2, left, &c2)) return false;
  const uint64_t v2_end = TZIF_HEADER_BYTES + data_bytes(c2, 8);
  // Must come before read_data, which trusts the counts and checks no lengths.
  if (v2_end > left) return false;
  if (!read_data(h2 + TZIF_HEADER_BYTES, c2, 8, z)) return false;

  // The footer: "\n" TZ "\n".
  const char* f = reinterpret_cast<const char*>(h2 + v2_end);
  const size_t f_left = left - static_cast<size_t>(v2_end);
  // Two bytes are the least a footer can have: both newlines with an empty rule between them.
  if (f_left < 2 || f[0] != '\n') return false;
  const void* nl = std::memchr(f + 1, '\n', f_left - 1);
  if (nl == nullptr) return false;
  const size_t rule_bytes = static_cast<size_t>(static_cast<const char*>(nl) - (f + 1));
  if (rule_bytes == 0) return true;  // no rule: the last offset holds
  if (!read_posix_rule(f + 1, rule_bytes, &z->rule)) return false;
  z->has_rule = true;
  return true;
}

bool zone1970_longitude(const char* tab, size_t n, const char* name, double* degrees) {
  const size_t name_bytes = std::strlen(name);
  size_t i = 0;
  while (i < n) {
    const char* line = tab + i;
    const void* nl = std::memchr(line, '\n', n - i);
    const size_t len = nl ? static_cast<size_t>(static_cast<const char*>(nl) - line) : n - i;
    // Past the newline. For a last line without one, i ends at n + 1, which also ends the loop.
    i += len + 1;
    if (len == 0 || line[0] == '#') continue;
    // Fields: codes, coordinates, zone name, comments.
    const char* f[4] = {line, nullptr, nullptr, nullptr};
    size_t fl[4] = {0, 0, 0, 0};
    int k = 0;
    for (size_t j = 0; j < len && k < 4; ++j) {
      if (line[j] == '\t') {
        // At the third tab the comments begin; a fourth would make k 4 and end the scan.
        if (++k < 4) f[k] = line + j + 1;
        continue;
      }
      ++fl[k];
    }
    if (f[2] == nullptr || fl[2] != name_bytes || std::memcmp(f[2], name, name_bytes) != 0)
      continue;
    // ±DDMM±DDDMM or ±DDMMSS±DDDMMSS: the longitude follows the second sign.
    const char* co = f[1];
    const size_t cl = fl[1];
    // 11 is 1 + 4 + 1 + 5 characters, 15 is 1 + 6 + 1 + 7. The line that names the zone decides:
    // if its coordinates are bad, no later line is tried.
    if (cl != 11 && cl != 15) return false;
    const size_t lat_digits = cl == 11 ? 4 : 6;
    const char* lon = co + 1 + lat_digits;
    if ((co[0] != '+' && co[0] != '-') || (lon[0] != '+' && lon[0] != '-')) return false;
    // Everything but the two signs must be a digit, since the conversions below subtract '0'
    // unchecked.
    for (size_t j = 1; j < cl; ++j)
      if (j != 1 + lat_digits && !digit(co[j])) return false;
    auto two = [](const char* p) { return (p[0] - '0') * 10 + (p[1] - '0'); };
    const int32_t d = (lon[1] - '0') * 100 + two(lon + 2);
    const int32_t m = two(lon + 4);
    const int32_t s = cl == 15 ? two(lon + 6) : 0;
    if (d > 180 || m > 59 || s > 59) return false;
    // "+5230+01322" gives d = 13 and m = 22, so 13 + 22 / 60 = 13.37 degrees east.
    const double v = d + m / 60.0 + s / 3600.0;
    // Catches 180 degrees with minutes or seconds on top, which the test of the single parts lets
    // through.
    if (v > 180.0) return false;
    *degrees = lon[0] == '-' ? -v : v;
    return true;
  }
  return false;
}
