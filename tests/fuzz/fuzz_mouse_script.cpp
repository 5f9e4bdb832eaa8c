// Fuzz target: the mouse-script reader on any file.
//
// Rules: a script that is read holds only steps the player can play (coordinates on the
// screen, a left or right button, a frame count in range, file names inside the name store,
// lines in order); one that is refused comes with one message line that names the file.
#include <unistd.h>

#include <cstring>

#include "platform/graphics_memory.h"
#include "platform/host/pacing/mouse_script.h"
#include "platform/machine_io.h"
#include "tests/fuzz/fuzz_input.h"

// The script file of this process, written anew for every input.
static const char* script_path() {
  static std::string path;
  if (path.empty()) {
    const char* dir = std::getenv("TMPDIR");
    path = std::string(dir && *dir ? dir : "/tmp") + "/orb_fuzz_script_" + std::to_string(getpid());
  }
  return path.c_str();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* path = script_path();
  std::FILE* f = std::fopen(path, "wb");
  if (f == nullptr) return 0;
  const bool written = std::fwrite(data, 1, size, f) == size;
  if (std::fclose(f) != 0 || !written) return 0;

  MouseScript script;
  char err[MESSAGE_MAX];
  const bool ok = script_read(path, &script, err);
  std::remove(path);
  FUZZ_REQUIRE(std::memchr(err, 0, MESSAGE_MAX) != nullptr && std::strchr(err, '\n') == nullptr);
  if (!ok) {
    FUZZ_REQUIRE(script.steps.empty() && std::strstr(err, "orb_fuzz_script_") != nullptr);
    return 0;
  }
  FUZZ_REQUIRE(err[0] == '\0');
  int32_t line = 0;
  for (const ScriptStep& s : script.steps) {
    FUZZ_REQUIRE(s.line >= line && s.line >= 1 && s.line <= SCRIPT_LINES_MAX);
    line = s.line;
    switch (s.op) {
      case SCRIPT_MOVE:
      case SCRIPT_CLICK:
      case SCRIPT_RCLICK:
        FUZZ_REQUIRE(s.a >= 0 && s.a < SCREEN_W && s.b >= 0 && s.b < SCREEN_H);
        break;
      case SCRIPT_DOWN:
      case SCRIPT_UP: FUZZ_REQUIRE(s.a == MOUSE_LEFT || s.a == MOUSE_RIGHT); break;
      case SCRIPT_FRAMES: FUZZ_REQUIRE(s.a >= 0 && s.a <= SCRIPT_FRAMES_MAX); break;
      case SCRIPT_SHOT:
      case SCRIPT_TEXT:
      case SCRIPT_POSITIONS:
        FUZZ_REQUIRE(s.name >= 0 && static_cast<size_t>(s.name) < script.names.size());
        FUZZ_REQUIRE(script_name(script, s)[0] != '\0');
        break;
      case SCRIPT_TYPE: {
        FUZZ_REQUIRE(s.a > ENTRY_NONE && s.a < ENTRY_KINDS);
        FUZZ_REQUIRE(s.name >= 0 && static_cast<size_t>(s.name) < script.names.size());
        const char* text = script_name(script, s);
        const size_t n = std::strlen(text);
        FUZZ_REQUIRE(n > 0 && n < static_cast<size_t>(ENTRY_TEXT_MAX));
        for (size_t i = 0; i < n; i++)
          FUZZ_REQUIRE(static_cast<unsigned char>(text[i]) >= 0x20 && text[i] != 0x7F);
        FUZZ_REQUIRE(text[0] != ' ' && text[n - 1] != ' ');
        break;
      }
      default: FUZZ_REQUIRE(false);
    }
  }
  return 0;
}
