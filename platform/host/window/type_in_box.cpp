// The window's type-in boxes (see platform/host/window/type_in_box.h).
#include "platform/host/window/type_in_box.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/host/pacing/event_queue.h"
#include "platform/host/window/label.h"

constexpr int BOX_PADDING = 6;           // output pixels around the text
constexpr uint8_t BOX_ALPHA = 220;       // the box's opacity over the picture
constexpr int BOX_BOTTOM_GAP = 16;       // screen pixels between the box and the picture's
                                         // bottom: the strip along the bottom stays in view
constexpr double LATITUDE_LIMIT = 90.0;  // degrees either side of the equator
const SDL_Color BOX_TEXT_COLOUR = {255, 255, 255, SDL_ALPHA_OPAQUE};

TypeInBox type_in_box;

// What each box asks for and what its Enter does.
struct BoxWords {
  const char* prompt;
  const char* help;
  const char* complaint;
};
static const BoxWords& words_of(EntryKind kind) {
  static const BoxWords DATE_TIME = {"Date and time: YEAR MONTH DAY HOUR MINUTE",
                                     "Enter: go there   Esc: close",
                                     "a date-time begins with the year, e.g. 2026 12 20 21 0"};
  static const BoxWords LATITUDE = {"Latitude in degrees, north positive",
                                    "Enter: go there   Esc: close",
                                    "a latitude is one number from -90 to 90, e.g. 52.5"};
  static const BoxWords NAME = {"Go to a star or body: Vega, alpha Lyr, 61 Cyg, HR 7001, Sun",
                                "Enter: go there   Esc: close", ""};
  return kind == ENTRY_LATITUDE ? LATITUDE : kind == ENTRY_NAME ? NAME : DATE_TIME;
}

// Whether the box for kind takes character c (a byte of UTF-8).
static bool box_takes(EntryKind kind, char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  if (kind == ENTRY_NAME) return b >= 0x20 && b != 0x7F && c != '#';
  if ((c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '.') return true;
  if (kind == ENTRY_DATE_TIME) return c == ',';
  return c == '+';
}

void box_open(EntryKind kind) {
  box_close();
  type_in_box.kind = kind;
  std::snprintf(type_in_box.message, sizeof type_in_box.message, "%s", words_of(kind).help);
  // Text input stays on from the first box: switched off and on between two boxes, X drops
  // the characters typed at once after the switch.
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

bool box_is_open() { return type_in_box.kind != ENTRY_NONE; }

// The text without the blanks around it, into out.
static void trimmed(const char* text, char out[ENTRY_TEXT_MAX]) {
  while (*text == ' ') text++;
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') n--;
  std::memcpy(out, text, n);
  out[n] = 0;
}

// Whether text is a latitude: one number (an optional sign, digits, an optional point and
// decimals) from -90 to 90.
static bool is_latitude(const char* text) {
  const char* p = text;
  if (*p == '+' || *p == '-') p++;
  int digits = 0;
  for (; *p >= '0' && *p <= '9'; p++) digits++;
  if (*p == '.')
    for (p++; *p >= '0' && *p <= '9'; p++) digits++;
  if (digits == 0 || *p != 0) return false;
  const double v = std::strtod(text, nullptr);
  return v >= -LATITUDE_LIMIT && v <= LATITUDE_LIMIT;
}

// Enter: the text handed over, or the box kept open with what it takes.
static void box_enter() {
  char text[ENTRY_TEXT_MAX];
  trimmed(type_in_box.text, text);
  if (text[0] == 0) {
    box_close();
    return;
  }
  if (type_in_box.kind == ENTRY_NAME) {
    FoundTarget found;
    program_find_by_name(text, &found);
    std::snprintf(type_in_box.message, sizeof type_in_box.message, "%s", found.text);
    if (found.result == FIND_FOUND && queue_room() > 0) queue_entry(ENTRY_NAME, text, true);
    return;  // the box stays open on what was found
  }
  const bool fits = type_in_box.kind == ENTRY_LATITUDE
                        ? is_latitude(text)
                        : std::strpbrk(text, "0123456789") != nullptr;
  if (!fits || queue_room() == 0) {
    std::snprintf(type_in_box.message, sizeof type_in_box.message, "%s",
                  fits ? "busy: Enter again" : words_of(type_in_box.kind).complaint);
    return;
  }
  queue_entry(type_in_box.kind, text, true);
  box_close();
}

bool box_take_key(const SDL_KeyboardEvent& k) {
  if (!box_is_open()) return false;
  switch (k.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (k.repeat == 0) box_enter();
      break;
    case SDLK_ESCAPE: box_close(); break;
    case SDLK_BACKSPACE: {  // a whole character of UTF-8: its continuation bytes with it
      size_t n = std::strlen(type_in_box.text);
      while (n > 0 && (static_cast<unsigned char>(type_in_box.text[n - 1]) & 0xC0) == 0x80) n--;
      if (n > 0) n--;
      type_in_box.text[n] = 0;
      break;
    }
    default: break;
  }
  return true;
}

void box_take_text(const char* utf8) {
  if (!box_is_open()) return;
  size_t n = std::strlen(type_in_box.text);
  for (const char* c = utf8; *c;) {
    size_t length = 1;  // the bytes of the character at c
    while (c[length] != 0 && (static_cast<unsigned char>(c[length]) & 0xC0) == 0x80) length++;
    if (n + length > ENTRY_TEXT_MAX - 1) break;  // a character is taken whole or not at all
    bool takes = true;
    for (size_t i = 0; i < length; i++) takes = takes && box_takes(type_in_box.kind, c[i]);
    if (takes) {
      std::memcpy(type_in_box.text + n, c, length);
      n += length;
    }
    c += length;
  }
  type_in_box.text[n] = 0;
  std::snprintf(type_in_box.message, sizeof type_in_box.message, "%s",
                words_of(type_in_box.kind).help);
}

void box_render(const PictureGeometry& g) {
  if (!box_is_open()) return;
  TTF_Font* font = label_font(g);
  if (font == nullptr) return;
  SDL_Renderer* renderer = window_video.renderer;
  char lines[sizeof type_in_box.drawn];
  std::snprintf(lines, sizeof lines, "%s\n> %s_\n%s", words_of(type_in_box.kind).prompt,
                type_in_box.text, type_in_box.message);
  const int points = TTF_FontHeight(font);
  if (type_in_box.texture == nullptr || points != type_in_box.drawn_points ||
      std::strcmp(lines, type_in_box.drawn) != 0) {
    if (type_in_box.texture != nullptr) SDL_DestroyTexture(type_in_box.texture);
    type_in_box.texture = nullptr;
    SDL_Surface* text = TTF_RenderUTF8_Blended_Wrapped(font, lines, BOX_TEXT_COLOUR, 0);
    if (text == nullptr) return;
    type_in_box.texture = SDL_CreateTextureFromSurface(renderer, text);
    type_in_box.w = text->w;
    type_in_box.h = text->h;
    SDL_FreeSurface(text);
    if (type_in_box.texture == nullptr) return;
    std::snprintf(type_in_box.drawn, sizeof type_in_box.drawn, "%s", lines);
    type_in_box.drawn_points = points;
  }
  SDL_Rect box = {g.rect.x + (g.rect.w - type_in_box.w) / 2 - BOX_PADDING,
                  g.rect.y + g.rect.h - BOX_BOTTOM_GAP * g.scale - type_in_box.h - 2 * BOX_PADDING,
                  type_in_box.w + 2 * BOX_PADDING, type_in_box.h + 2 * BOX_PADDING};
  box.x = SDL_max(box.x, 0);
  box.y = SDL_max(box.y, 0);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, BOX_ALPHA);
  SDL_RenderFillRect(renderer, &box);
  const SDL_Rect text = {box.x + BOX_PADDING, box.y + BOX_PADDING, type_in_box.w, type_in_box.h};
  SDL_RenderCopy(renderer, type_in_box.texture, nullptr, &text);
}

void box_close() {
  if (type_in_box.texture != nullptr) SDL_DestroyTexture(type_in_box.texture);
  type_in_box = TypeInBox{};
}
