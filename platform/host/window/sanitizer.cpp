// The window under the sanitizers (see platform/host/window/sanitizer.h).
#include "platform/host/window/sanitizer.h"

#include <SDL.h>

#if defined(ORB_SANITIZE)
// The sanitizer build runs in a window as it is: what the system's D-Bus library keeps until
// the process ends is not reported as a leak, and the suppression is not reported either.
// Our own code is not suppressed. LSAN_OPTIONS in the environment still wins.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// SDL's software renderer asks for a frame buffer of the window's size whenever it changes, before
// the host can hold the size to the display: for a window larger than memory the request fails
// and SDL carries on, as with the C library's allocator, instead of ending the run.
// ASAN_OPTIONS in the environment still wins.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
#endif

void sanitizer_video_hints() {
#if defined(ORB_SANITIZE)
  // Under the sanitizers SDL draws without OpenGL: the GL driver that Mesa loads and unloads
  // leaves allocations that LeakSanitizer can no longer name, so no suppression could match.
  // SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the environment still win.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#endif
}
