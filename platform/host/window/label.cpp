// F10's label (see platform/host/window/label.h).
#include "platform/host/window/label.h"

#include <cstdio>
#include <cstring>

#include "platform/host/pacing/pointer.h"

constexpr const char* LABEL_FONT = ORB_LABEL_FONT;
constexpr int LABEL_POINTS_PER_SCALE = 7;  // the font's size: 7 points a screen pixel's scale,
constexpr int LABEL_POINTS_MIN = 11;       // held to 11..40, so that it reads at scale 1 and
constexpr int LABEL_POINTS_MAX = 40;       // stays small full screen
constexpr int LABEL_PADDING = 4;           // output pixels around the text
// The label's backdrop: black and opaque, so that no line, grid or star of the picture shows
// between the letters, with a grey edge that sets it off from a black sky.
const SDL_Color LABEL_TEXT_COLOUR = {255, 255, 255, SDL_ALPHA_OPAQUE};
const SDL_Color LABEL_BOX_COLOUR = {0, 0, 0, SDL_ALPHA_OPAQUE};
const SDL_Color LABEL_EDGE_COLOUR = {112, 112, 112, SDL_ALPHA_OPAQUE};

PointerLabel pointer_label;

// Opens the label's font at the first F10; false (said once on standard error) where it
// cannot be opened.
static bool open_label_font() {
  if (pointer_label.font != nullptr) return true;
  if (pointer_label.font_failed) return false;
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    pointer_label.font_failed = true;
  } else {
    pointer_label.points = LABEL_POINTS_MIN;
    pointer_label.font = TTF_OpenFont(LABEL_FONT, pointer_label.points);
    pointer_label.font_failed = pointer_label.font == nullptr;
  }
  if (pointer_label.font_failed)
    std::fprintf(stderr, "orb: the label's font %s cannot be opened (%.120s); no label\n",
                 LABEL_FONT, TTF_GetError());
  return !pointer_label.font_failed;
}

// The label's size in points at the picture's scale.
static int label_points(const PictureGeometry& g) {
  return SDL_clamp(LABEL_POINTS_PER_SCALE * g.scale, LABEL_POINTS_MIN, LABEL_POINTS_MAX);
}

TTF_Font* label_font(const PictureGeometry& g) {
  if (!open_label_font()) return nullptr;
  const int points = label_points(g);
  if (points != pointer_label.points && TTF_SetFontSize(pointer_label.font, points) == 0)
    pointer_label.points = points;
  return pointer_label.font;
}

void label_render(const PictureGeometry& g) {
  if (!pointer_label.shown || pointer_label.text[0] == 0 || label_font(g) == nullptr) return;
  SDL_Renderer* renderer = window_video.renderer;
  const int points = label_points(g);
  if (pointer_label.texture == nullptr || points != pointer_label.drawn_points ||
      std::strcmp(pointer_label.text, pointer_label.drawn_text) != 0) {
    if (pointer_label.texture != nullptr) SDL_DestroyTexture(pointer_label.texture);
    pointer_label.texture = nullptr;
    SDL_Surface* text = TTF_RenderUTF8_Blended_Wrapped(pointer_label.font, pointer_label.text,
                                                       LABEL_TEXT_COLOUR, 0);
    if (text == nullptr) return;
    pointer_label.texture = SDL_CreateTextureFromSurface(renderer, text);
    pointer_label.w = text->w;
    pointer_label.h = text->h;
    SDL_FreeSurface(text);
    if (pointer_label.texture == nullptr) return;
    std::snprintf(pointer_label.drawn_text, sizeof pointer_label.drawn_text, "%s",
                  pointer_label.text);
    pointer_label.drawn_points = points;
  }
  const int tip_x = g.rect.x + pointer_label.px * g.scale,
            tip_y = g.rect.y + pointer_label.py * g.scale;
  SDL_Rect box = {tip_x + POINTER_W * g.scale, tip_y + g.scale * POINTER_H / 2,
                  pointer_label.w + 2 * LABEL_PADDING, pointer_label.h + 2 * LABEL_PADDING};
  if (box.x + box.w > g.out_w) box.x = tip_x - box.w - LABEL_PADDING;
  if (box.y + box.h > g.out_h) box.y = tip_y - box.h - LABEL_PADDING;
  box.x = SDL_max(box.x, 0);
  box.y = SDL_max(box.y, 0);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, LABEL_BOX_COLOUR.r, LABEL_BOX_COLOUR.g, LABEL_BOX_COLOUR.b,
                         LABEL_BOX_COLOUR.a);
  SDL_RenderFillRect(renderer, &box);
  SDL_SetRenderDrawColor(renderer, LABEL_EDGE_COLOUR.r, LABEL_EDGE_COLOUR.g, LABEL_EDGE_COLOUR.b,
                         LABEL_EDGE_COLOUR.a);
  SDL_RenderDrawRect(renderer, &box);
  const SDL_Rect text = {box.x + LABEL_PADDING, box.y + LABEL_PADDING, pointer_label.w,
                         pointer_label.h};
  SDL_RenderCopy(renderer, pointer_label.texture, nullptr, &text);
}

void label_close() {
  if (pointer_label.texture != nullptr) SDL_DestroyTexture(pointer_label.texture);
  if (pointer_label.font != nullptr) TTF_CloseFont(pointer_label.font);
  if (TTF_WasInit() != 0) TTF_Quit();
  pointer_label = PointerLabel{};
}
