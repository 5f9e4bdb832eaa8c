// The web host: the machine and the program in a browser page, built with emscripten
// (tools/web.sh). The only file of the project that knows the browser, with its page
// (platform/host/web/orb.html).
//
// The program runs as it does in the window: on the page's one thread, blocked in its mouse
// waits and page flips. Asyncify lets those blocks give the browser back its thread: a wait
// for the mouse sleeps until the person does something (no timer, no busy loop), and a page
// flip sleeps until the next display refresh, so a continuous run goes one step a refresh.
// The person's mouse and touches go into the hosts' event queue, where the script player and
// the other hosts put theirs, and reach the machine from there at the same pace.
//
// The page gives the command line (from its address) as main's arguments, shows the pictures
// this file composes in its canvas, and is told when the program has ended.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/host/pacing/event_queue.h"
#include "platform/host/pacing/host_state.h"
#include "platform/host/pacing/pointer.h"
#include "platform/host/pacing/script_player.h"
#include "platform/host/run/run_start.h"
#include "platform/host/text/cmdline.h"
#include "platform/host/text/message.h"
#include "platform/host/text/readout_text.h"
#include "platform/host/text/zone_text.h"
#include "platform/machine_io.h"
#include "platform/program.h"

#ifndef ORB_VERSION
#define ORB_VERSION "unknown"
#endif

constexpr int RGBA_BYTES = 4;  // R, G, B, A: the canvas's pixels
constexpr int SCREEN_RGBA_BYTES = SCREEN_W * SCREEN_H * RGBA_BYTES;
constexpr uint8_t OPAQUE = 0xFF;
constexpr int CHANGES_PER_EVENT = 2;       // a button or a tap queues a move and the button
constexpr double LONG_PRESS_MS = 500.0;    // a touch held this long is a right click
constexpr const char* CANVAS = "#screen";  // the page's canvas (platform/host/web/orb.html)

static uint8_t frame_rgb[SCREEN_RGB_BYTES];    // the picture with the pointer
static uint8_t frame_rgba[SCREEN_RGBA_BYTES];  // the same as the canvas takes it
static bool picture_stale = true;  // the program may have changed the screen since the last
                                   // picture (it ran since a poll returned)

// Where the person's pointer is, and how far the machine's pointer stands from it: after the
// program has moved the pointer (mouse_move_to), the person's motion goes on from there. The
// browser cannot move the person's cursor (hidden over the canvas), so the motion is offset
// instead; pushing against an edge of the screen takes the offset back.
static int person_x, person_y;  // the person's cursor in screen pixels (not held to the screen)
static int offset_x, offset_y;  // machine pointer minus person's cursor, while it is inside
static bool person_inside;      // the person's cursor is over the canvas
static bool person_seen;        // person_x, person_y hold a place the person has been

// The page's title as last handed to it (host_title, platform/host/text/readout_text.h).
static char title_shown[TITLE_MAX];

static char link_shown[START_WORDS_MAX + 16];  // the words last handed to the page (page_link)

static double touch_down_ms;  // when the touch that is down began (emscripten_get_now)
static bool touch_down;       // a finger is on the canvas

// ---- The page (platform/host/web/orb.html implements these) ------------------------------

// Shows the picture (w x h RGBA at rgba, which stays where it is: the memory does not
// grow) in the canvas; page is set when the program showed a page, clear when the picture is
// brought up to date while it waits. The pointer's box goes with it for the browser test.
EM_JS(void, page_show,
      (const uint8_t* rgba, int w, int h, int page, int pointer_x, int pointer_y, int pointer_shown,
       int pointer_w, int pointer_h),
      {
        if (!Module.orbImage)
          Module.orbImage =
              new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4), w, h);
        Module.orbShow(Module.orbImage, page, pointer_x, pointer_y, pointer_shown, pointer_w,
                       pointer_h);
      });

// Sleeps until the next display refresh.
EM_ASYNC_JS(void, page_next_refresh, (), { await Module.orbNextRefresh(); });

// Sleeps until page_wake is called (at once when it was called since the last sleep).
EM_ASYNC_JS(void, page_wait_person, (), { await Module.orbWaitPerson(); });

// Ends the sleep of page_wait_person: the person has done something.
EM_JS(void, page_wake, (), { Module.orbWake(); });

// The page's title (the program's name with the sky, then what lies under the pointer), the
// read-out alone as one line (the bar) and a part a line (the label), all UTF-8; the read-outs
// are "" when nothing is under the pointer.
EM_JS(void, page_readout, (const char* title, const char* line, const char* label),
      { Module.orbReadout(UTF8ToString(title), UTF8ToString(line), UTF8ToString(label)); });

// The words that start the program on the view it shows (program_start_words): the page
// writes them into its address.
EM_JS(void, page_link, (const char* words), { Module.orbLink(UTF8ToString(words)); });

// The time step the page's address gives for the start (its step=), as UTF-8 into out: 1 when
// it gives one, 0 when not. (The body is passed on as C tokens: no !== or ===.)
EM_JS(int, page_start_step, (char* out, int size), {
  const step = Module.orbStartStep;
  if (typeof step != 'string') return 0;
  stringToUTF8Array(step, HEAPU8, out, size);
  return 1;
});

// Whether the first picture draws the credit lines: 0 when the page's address says credit=off.
EM_JS(int, page_start_credit, (), { return Module.orbStartCredit; });

// The value typed into the page's date-time field or asked for by its language button, if one
// waits: its kind (an EntryKind, platform/typed_entry_layout.h) and its text, written into out
// (size bytes with the 0); 0 when none waits. Taken once.
EM_JS(int, page_typed, (char* out, int size), {
  const t = Module.orbTyped;
  if (!t) return 0;
  Module.orbTyped = null;
  stringToUTF8(t.text, out, size);
  return t.kind;
});

// Whether the person is typing into a field of the page (its keys are the field's).
// (No regular expression here: the body is C tokens to the preprocessor and the formatter.)
EM_JS(int, page_typing, (), {
  const a = document.activeElement;
  if (!a) return 0;
  const tag = a.tagName;
  return tag == "INPUT" || tag == "TEXTAREA" || tag == "SELECT" ? 1 : 0;
});

// The program has ended with status: the page offers to start it again.
EM_JS(void, page_ended, (int status), { Module.orbEnded(status); });

// The text of the page's search box (Module.orbFindText) into out, at most size - 1 bytes of
// UTF-8 and a terminating 0; returns its whole length in bytes.
EM_JS(int, page_find_text, (char* out, int size), {
  const text = String(Module.orbFindText || "");
  stringToUTF8(text, out, size);
  return lengthBytesUTF8(text);
});

// What the search found, one line of UTF-8; found clear when nothing was (the page says so as
// an error).
EM_JS(void, page_found, (const char* text, int found),
      { Module.orbFound(UTF8ToString(text), found); });

// ---- The picture ---------------------------------------------------------------------------

// Reads what lies under the machine's pointer at (px, py) in the picture the program last
// drew, while the person's cursor is over the canvas, and hands it to the page when it has
// changed.
static void read_pointer(int px, int py) {
  char line[READOUT_TEXT_MAX], label[READOUT_TEXT_MAX];
  readout_under_pointer(px, py, person_inside, line, label);
  if (host_title(host_title_name(host_options.sky), nullptr, line, title_shown))
    page_readout(title_shown, line, label);
}

// Hands the page the words of the view shown, with the sky it is drawn in (F9 switches it),
// when they have changed: each time the program waits, and once in LINK_EVERY_PAGES pages of a
// continuous run (the page writes its address no oftener than twice a second).
constexpr int LINK_EVERY_PAGES = 15;
static void hand_link() {
  constexpr char MODERN[] = "sky=modern\n";
  char words[START_WORDS_MAX + sizeof MODERN];
  const int n = program_start_words(words, START_WORDS_MAX);
  if (n > 0 && host_options.sky == SKY_MODERN) std::memcpy(words + n, MODERN, sizeof MODERN);
  if (n > 0 && std::strcmp(words, link_shown) != 0) {
    std::memcpy(link_shown, words, sizeof link_shown);
    page_link(words);
  }
}

// Composes the picture as it is now, with the pointer while the program shows it, and hands
// it to the canvas.
static void present_picture(bool page) {
  PointerPlace p = pointer_compose(frame_rgb);
  for (int i = 0, j = 0; i < SCREEN_RGB_BYTES; i += RGB_BYTES, j += RGBA_BYTES) {
    frame_rgba[j] = frame_rgb[i];
    frame_rgba[j + 1] = frame_rgb[i + 1];
    frame_rgba[j + 2] = frame_rgb[i + 2];
    frame_rgba[j + 3] = OPAQUE;
  }
  read_pointer(p.x, p.y);
  page_show(frame_rgba, SCREEN_W, SCREEN_H, page, p.x, p.y, p.shown, POINTER_W, POINTER_H);
  picture_stale = false;
  if (!page || host_pages_shown % LINK_EVERY_PAGES == 0) hand_link();
}

// ---- The machine's calls (platform/machine_io.h) -------------------------------------------

// Each page stays at least one display refresh: the new one is shown at the next.
void host_show_page() {
  host_pages_shown++;
  script_frame_passed();
  page_next_refresh();
  present_picture(true);
}

static void take_typed();  // a value typed on the page, into the event queue (below)

// The shared core's work, one mouse change at the most; a program that waits for the mouse
// gets the picture up to date and sleeps until the person does something.
void host_poll(bool wait) {
  take_typed();
  PollFeed feed = shared_host_poll(wait);
  if (feed.delivered || !wait || machine_end_requested()) {
    picture_stale = true;  // the program runs on before it asks again
    return;
  }
  if (picture_stale) {
    page_next_refresh();
    present_picture(false);  // reads what lies under the pointer and hands the link itself
  } else {
    int px, py;
    bool shown;
    machine_pointer(&px, &py, &shown);
    read_pointer(px, py);  // the cursor may have left the canvas
    hand_link();
  }
  page_wait_person();
}

void host_pointer_moved(int x, int y) {
  if (!person_inside) return;
  offset_x = x - person_x;
  offset_y = y - person_y;
}

// ---- The person's mouse and touches --------------------------------------------------------

// A point of the canvas, in CSS pixels from its top-left corner, as a screen pixel (not held
// to the screen): the canvas shows the 640 x 400 screen at whatever size the page gave it.
static void canvas_to_screen(long cx, long cy, int* sx, int* sy) {
  double w = 0, h = 0;
  emscripten_get_element_css_size(CANVAS, &w, &h);
  if (w <= 0 || h <= 0) w = SCREEN_W, h = SCREEN_H;
  *sx = static_cast<int>(std::floor(static_cast<double>(cx) * SCREEN_W / w));
  *sy = static_cast<int>(std::floor(static_cast<double>(cy) * SCREEN_H / h));
}

static int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// The person's cursor went to (sx, sy): the machine's pointer goes to it plus the offset,
// held to the screen, and what the edge held back comes off the offset. A button pressed or
// released where the cursor already was (moved is clear) is no motion: the pointer stays
// where the program may have put it since.
static void person_moved(int sx, int sy, bool moved) {
  if (!moved && sx == person_x && sy == person_y && person_seen) return;
  person_seen = true;
  person_x = sx;
  person_y = sy;
  int x = clamp(sx + offset_x, 0, SCREEN_W - 1);
  int y = clamp(sy + offset_y, 0, SCREEN_H - 1);
  offset_x = x - sx;
  offset_y = y - sy;
  queue_person_move(x, y);
}

// The browser's button numbers: 0 the main (left) button, 2 the secondary (right) one.
static int mouse_button(unsigned short browser_button) {
  if (browser_button == 0) return MOUSE_LEFT;
  if (browser_button == 2) return MOUSE_RIGHT;
  return -1;
}

static EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* e, void*) {
  if (queue_room() < CHANGES_PER_EVENT) return EM_TRUE;  // dropped: the program lags far behind
  int sx, sy;
  canvas_to_screen(e->targetX, e->targetY, &sx, &sy);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEENTER:
      person_inside = true;
      offset_x = offset_y = 0;
      person_moved(sx, sy, true);
      break;
    case EMSCRIPTEN_EVENT_MOUSELEAVE: person_inside = false; break;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      person_inside = true;
      person_moved(sx, sy, true);
      break;
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
    case EMSCRIPTEN_EVENT_MOUSEUP: {
      int button = mouse_button(e->button);
      if (button < 0) return EM_FALSE;
      person_moved(sx, sy, false);
      queue_button(button, type == EMSCRIPTEN_EVENT_MOUSEDOWN, true);
      break;
    }
    default: return EM_FALSE;
  }
  page_wake();
  return EM_TRUE;
}

// A tap is a left click where the finger was; a touch held LONG_PRESS_MS or longer is a right
// click; a finger lifted off the canvas clicks nothing. The finger moves the pointer while it
// is down, and what lies under it is read out as under the person's cursor. Only the first
// finger counts.
static EM_BOOL on_touch(int type, const EmscriptenTouchEvent* e, void*) {
  if (e->numTouches < 1) return EM_TRUE;
  const EmscriptenTouchPoint* t = nullptr;
  for (int i = 0; i < e->numTouches && t == nullptr; i++)
    if (e->touches[i].isChanged) t = &e->touches[i];
  if (t == nullptr || queue_room() < CHANGES_PER_EVENT + 1) return EM_TRUE;
  int sx, sy;
  canvas_to_screen(t->targetX, t->targetY, &sx, &sy);
  offset_x = offset_y = 0;  // a finger is where it touches
  switch (type) {
    case EMSCRIPTEN_EVENT_TOUCHSTART:
      if (touch_down) return EM_TRUE;
      touch_down = true;
      touch_down_ms = emscripten_get_now();
      person_moved(sx, sy, true);
      break;
    case EMSCRIPTEN_EVENT_TOUCHMOVE:
      if (!touch_down) return EM_TRUE;
      person_moved(sx, sy, true);
      break;
    case EMSCRIPTEN_EVENT_TOUCHEND: {
      if (!touch_down) return EM_TRUE;
      touch_down = false;
      person_inside = false;  // no cursor stays behind a finger
      if (sx < 0 || sx >= SCREEN_W || sy < 0 || sy >= SCREEN_H) break;  // lifted off
      int button = emscripten_get_now() - touch_down_ms >= LONG_PRESS_MS ? MOUSE_RIGHT : MOUSE_LEFT;
      person_moved(sx, sy, true);
      queue_button(button, true, true);
      queue_button(button, false, true);
      break;
    }
    default:  // cancelled: no click
      touch_down = false;
      person_inside = false;
      page_wake();
      return EM_TRUE;
  }
  if (touch_down) person_inside = true;
  page_wake();
  return EM_TRUE;
}

// F9 (the page's Sky button sends it too): the other sky, drawn as soon as the program
// takes it. The panel's keys, as in the window (platform/host/window/keys.cpp): the arrows,
// Space, "," and "." are the person's clicks where the program says their places are, not
// while the person types into a field of the page, nor with Ctrl, Alt or Meta.
static EM_BOOL on_key(int, const EmscriptenKeyboardEvent* e, void*) {
  if (std::strcmp(e->key, "F9") == 0) {
    if (e->repeat) return EM_TRUE;
    host_options.sky = host_options.sky == SKY_MODERN ? SKY_ORIGINAL : SKY_MODERN;
    machine_request_sky(host_options.sky);
    page_wake();
    return EM_TRUE;
  }
  if (e->ctrlKey || e->altKey || e->metaKey || page_typing() || host_run_ended) return EM_FALSE;
  static const struct {
    const char* key;
    PanelKey panel;
  } PANEL_KEYS_OF_PAGE[] = {
      {"ArrowLeft", PANEL_KEY_LEFT}, {"ArrowRight", PANEL_KEY_RIGHT},
      {"ArrowUp", PANEL_KEY_UP},     {"ArrowDown", PANEL_KEY_DOWN},
      {" ", PANEL_KEY_RUN},          {",", PANEL_KEY_STEP_BACK},
      {".", PANEL_KEY_STEP_FORWARD},
  };
  for (const auto& k : PANEL_KEYS_OF_PAGE) {
    if (std::strcmp(e->key, k.key) != 0) continue;
    if (!(e->repeat && k.panel == PANEL_KEY_RUN)) {
      int x, y;  // back where the pointer is
      bool shown;
      machine_pointer(&x, &y, &shown);
      if (queue_panel_key(k.panel, x, y)) page_wake();
    }
    return EM_TRUE;  // the page does not scroll
  }
  return EM_FALSE;
}

// A value typed on the page goes into the event queue as the person's typed entry.
static void take_typed() {
  char text[ENTRY_TEXT_MAX];
  if (queue_room() == 0) return;  // it waits on the page for the next poll
  const int kind = page_typed(text, sizeof text);
  if (kind > ENTRY_NONE && kind < ENTRY_KINDS)
    queue_entry(static_cast<EntryKind>(kind), text, true);
}

// The callbacks only put what happened into the event queue and wake the program.
static void listen_to_person() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, on_key);
  emscripten_set_mousedown_callback(CANVAS, nullptr, EM_FALSE, on_mouse);
  emscripten_set_mouseup_callback(CANVAS, nullptr, EM_FALSE, on_mouse);
  emscripten_set_mousemove_callback(CANVAS, nullptr, EM_FALSE, on_mouse);
  emscripten_set_mouseenter_callback(CANVAS, nullptr, EM_FALSE, on_mouse);
  emscripten_set_mouseleave_callback(CANVAS, nullptr, EM_FALSE, on_mouse);
  emscripten_set_touchstart_callback(CANVAS, nullptr, EM_FALSE, on_touch);
  emscripten_set_touchmove_callback(CANVAS, nullptr, EM_FALSE, on_touch);
  emscripten_set_touchend_callback(CANVAS, nullptr, EM_FALSE, on_touch);
  emscripten_set_touchcancel_callback(CANVAS, nullptr, EM_FALSE, on_touch);
}

// --longitude and --zone: the page reads no time-zone database, so a zone is a UTC offset
// only; without --longitude its meridian (15 degrees an hour). False with the message
// printed.
static bool web_place() {
  static ProgramPlace place;
  place.longitude = host_options.longitude;
  if (host_options.zone != nullptr) {
    int32_t offset;
    char quoted[quote_room(QUOTE_OPTION_BYTES)];
    message_quote(host_options.zone, QUOTE_OPTION_BYTES, quoted, sizeof quoted);
    if (!read_utc_offset(host_options.zone, &offset)) {
      std::fprintf(stderr,
                   "orb: option --zone: the web page reads no time-zone database: give a UTC "
                   "offset such as +09:00, not '%s'\n",
                   quoted);
      return false;
    }
    zone_of_offset(offset, &place.zone);
    place.zone_given = true;
    if (!host_options.longitude_given) {
      place.longitude = meridian_of(place.zone);
      std::fprintf(stderr, "orb: --zone %s: longitude %.2f %s, the meridian of its offset\n",
                   quoted, std::fabs(place.longitude), place.longitude < 0 ? "W" : "E");
    }
  }
  program_set_place(place);
  return true;
}

// ---- The page's search box and names button --------------------------------------------------

// The search box's text looked up (program_find_by_name); what it found turns the view there
// (program_go_to_found), and the program draws its picture again at its wait. The page calls
// it while the program sleeps or runs; it only reads and sets the program's state between two
// of its mouse queries, on the page's one thread.
extern "C" EMSCRIPTEN_KEEPALIVE void orb_find() {
  static char what[FIND_NAME_MAX + 1];
  static FoundTarget found;
  if (page_find_text(what, sizeof what) > FIND_NAME_MAX) {
    // Longer than a name: looked up as the FIND_NAME_MAX + 1 bytes it is at least, refused.
    static char too_long[FIND_NAME_MAX + 2];
    for (int i = 0; i <= FIND_NAME_MAX; i++) too_long[i] = ' ';
    program_find_by_name(too_long, &found);
  } else {
    program_find_by_name(what, &found);
  }
  const bool ok = found.result == FIND_FOUND && !host_run_ended;
  if (ok) {
    program_go_to_found(found);
    machine_request_redraw();
    page_wake();
  }
  page_found(found.text, ok);
}

// The names on the chart on (on not 0) or off; the program draws its picture again.
extern "C" EMSCRIPTEN_KEEPALIVE void orb_set_labels(int on) {
  program_set_labels(on != 0);
  if (host_run_ended) return;
  machine_request_redraw();
  page_wake();
}

// ---- The run ---------------------------------------------------------------------------------

// The command line comes from the page's address (one word a parameter); the program runs
// until it ends by itself, and the page then shows the last picture and offers a new start.
int main(int argc, char** argv) {
  char err[MESSAGE_MAX];
  int status = 0;
  switch (run_read_command_line(argc, argv, err)) {
    case CMDLINE_BAD:
      std::fprintf(stderr, "orb: %s\n", err);
      status = HOST_STATUS_FAILED;
      break;
    case CMDLINE_HELP: std::fputs(HOST_USAGE, stdout); break;
    case CMDLINE_VERSION: std::puts("orb " ORB_VERSION); break;
    case CMDLINE_RUN:
      if (char step[MESSAGE_MAX];
          page_start_step(step, sizeof step) && !program_set_start_step(step)) {
        char quoted[quote_room(QUOTE_OPTION_BYTES)];
        std::fprintf(stderr, "orb: step= needs a whole count and min, hr, day or yr, not %s\n",
                     message_quote(step, QUOTE_OPTION_BYTES, quoted, sizeof quoted));
        status = HOST_STATUS_FAILED;
        break;
      }
      program_set_start_credit(page_start_credit() != 0);
      listen_to_person();
      if (!web_place()) {
        status = HOST_STATUS_FAILED;
        break;
      }
      status = run_program();
      host_run_ended = true;
      present_picture(false);  // the screen after the exit sequence
      break;
  }
  std::fflush(stdout);
  page_ended(status);
  return status;
}
