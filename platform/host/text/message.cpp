// The person's text quoted in the hosts' messages, and the report of a file not written.
#include "platform/host/text/message.h"

#include <cstdio>
#include <cstring>

// Makes any byte string fit to print in a message, and reports a file that cannot be written.
// message_quote goes byte by byte, with i counting text read and n bytes written;
// host_report_unwritable passes the file name through it.
constexpr unsigned char PRINTABLE_FIRST = 0x20, PRINTABLE_LAST = 0x7E;
constexpr int ESCAPED_BYTES = 4;  // "\xHH"
constexpr const char* CUT_MARK = "...";

const char* message_quote(const char* text, int max_bytes, char* out, int out_size) {
  int n = 0;
  int i = 0;
  for (; text[i] != '\0' && i < max_bytes; i++) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    bool plain = b >= PRINTABLE_FIRST && b <= PRINTABLE_LAST;
    int width = plain ? 1 : ESCAPED_BYTES;
    // An escape goes in whole or not at all: with 4 bytes left it would take the place of the 0,
    // so the loop stops.
    if (n + width >= out_size) break;
    if (plain)
      out[n] = static_cast<char>(b);
    else
      std::snprintf(out + n, static_cast<size_t>(out_size - n), "\\x%02X", b);
    n += width;
  }
  int cut = static_cast<int>(std::strlen(CUT_MARK));
  if (text[i] != '\0' && n + cut < out_size) {
    std::memcpy(out + n, CUT_MARK, static_cast<size_t>(cut));
    n += cut;
  }
  if (out_size > 0) out[n < out_size ? n : out_size - 1] = '\0';
  return out;
}

int host_report_unwritable(const char* where, const char* what, int error) {
  char shown[quote_room(QUOTE_PATH_BYTES)];
  std::fprintf(stderr, "orb: %scannot write %s: %s\n", where,
               message_quote(what, QUOTE_PATH_BYTES, shown, sizeof shown), std::strerror(error));
  return HOST_STATUS_FAILED;
}
