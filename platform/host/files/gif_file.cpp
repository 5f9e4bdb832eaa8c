// Animated GIF through giflib: giflib does the GIF's blocks and its LZW compression, into
// the encoder's buffers; the encoder decides what each frame holds.
#include "platform/host/files/gif_file.h"

#include <gif_lib.h>

#include <cstring>

constexpr int SCREEN_PIXELS = SCREEN_W * SCREEN_H;
constexpr int ROW_BYTES = SCREEN_W * RGB_BYTES;
constexpr int GIF_TABLE_MAX = 256;                  // entries of a colour table: 8-bit indices
constexpr int GIF_COLOURS_MAX = GIF_TABLE_MAX - 1;  // colours beside the transparent index
constexpr uint8_t UNCHANGED = 0xFF;           // an unchanged pixel of the transparent frame until
                                              // the table's size gives its transparent index
constexpr int GIF_COLOUR_BITS = 8;            // bits a primary in the file: whole bytes
constexpr int GCE_BYTES = 4;                  // a graphics control extension's data
constexpr uint8_t NO_COLOUR = 0;              // index of the pixels before the first frame
constexpr int CACHE_BITS = 8;                 // the colour cache: 256 entries ...
constexpr uint32_t CACHE_HASH = 0x9E3779B1u;  // ... picked by the top bits of colour * this
constexpr uint32_t NO_RGB = 0xFFFFFFFFu;      // a cache entry that holds no colour
// The transparent form is clearly the smaller when it has fewer than 3/4 of the opaque
// form's runs; the opaque form when it has fewer than 9/10 of the transparent form's (at
// equal runs the opaque form is mostly the smaller: it needs no index for "unchanged", and
// the strings it builds up serve the next rows as well). In the animations of the README and
// continuous runs with trace and without (1,052 frames, both forms encoded each time) the form
// judged so was the smaller every time; forms between the two ratios went either way.
constexpr int64_t TRANSPARENT_FEWER_NUM = 3, TRANSPARENT_FEWER_DEN = 4;
constexpr int64_t OPAQUE_FEWER_NUM = 9, OPAQUE_FEWER_DEN = 10;
// The application extension that makes an animation loop: "NETSCAPE2.0", then sub-block 1
// with the loop count (little-endian 16 bits, 0 for ever).
constexpr char LOOP_APPLICATION[] = "NETSCAPE2.0";
constexpr int LOOP_APPLICATION_BYTES = 11;
constexpr GifByteType LOOP_FOR_EVER[] = {1, 0, 0};
// LZW writes at most one code of at most 12 bits a pixel and a clear code every 4096 codes,
// in sub-blocks of at most 255 bytes after one length byte: under two bytes a pixel. The
// blocks before the image data take less than the rest.
constexpr size_t FRAME_BYTES_MAX = 2 * static_cast<size_t>(SCREEN_PIXELS) + 4096;

// The two forms of a frame.
enum GifTrial : uint8_t {
  TRIAL_TRANSPARENT,  // unchanged pixels as the transparent index
  TRIAL_OPAQUE,       // every pixel its colour
  TRIALS,
};

// The pixels that changed since the last frame: rows y0..y1, columns x0..x1, both inclusive.
struct Box {
  int x0, y0, x1, y1;
};

// The encoder: giflib's handle, the last frame, the colour table in use, and the frame
// being made in each form. Set up once; nothing is allocated per frame but by giflib when a
// frame's colour table differs from the one before (its own copy of the table).
struct GifEncoder {
  GifFileType* gif;                         // null without an animation
  bool have_last;                           // a frame has been made
  uint8_t last_rgb[SCREEN_RGB_BYTES];       // the picture the last frame leaves on the screen
  uint32_t table[GIF_TABLE_MAX];            // the colour table: 0xRRGGBB by index
  int table_count;                          // colours in it, at most GIF_COLOURS_MAX
  bool table_grew;                          // this frame added colours to it
  bool used[GIF_TABLE_MAX];                 // the colours this frame's rectangle shows
  uint32_t cache_rgb[1 << CACHE_BITS];      // colours recently looked up (NO_RGB: none) ...
  uint8_t cache_index[1 << CACHE_BITS];     // ... and their index in the table
  bool map_new;                             // map differs from giflib's copy of the last table
  GifColorType map_colours[GIF_TABLE_MAX];  // the table as giflib takes it
  ColorMapObject map;
  uint8_t pixels[TRIALS][SCREEN_PIXELS];  // the rectangle's indices, row by row, in each form
  uint8_t out[TRIALS][FRAME_BYTES_MAX];   // the bytes giflib made for each form
  size_t out_size[TRIALS];
  GifTrial target;  // the buffer giflib writes into now
};
static GifEncoder enc;

GifChoices gif_choices;
bool gif_compare_always = false;

// giflib's output: appends to the target buffer. Returns the bytes taken (0 when full, which
// giflib reports as a failed write).
static int take_bytes(GifFileType*, const GifByteType* bytes, int n) {
  size_t& size = enc.out_size[enc.target];
  if (n < 0 || size + static_cast<size_t>(n) > FRAME_BYTES_MAX) return 0;
  std::memcpy(enc.out[enc.target] + size, bytes, static_cast<size_t>(n));
  size += static_cast<size_t>(n);
  return n;
}

static void start_bytes(GifTrial t) {
  enc.target = t;
  enc.out_size[t] = 0;
}

static GifBytes bytes_of(GifTrial t, bool ok) {
  if (!ok) return GifBytes{nullptr, 0};
  return GifBytes{enc.out[t], enc.out_size[t]};
}

// Forgets the colours looked up: their indices are about to change.
static void clear_cache() {
  for (uint32_t& c : enc.cache_rgb) c = NO_RGB;
}

GifBytes gif_begin() {
  gif_end();
  int error = 0;
  enc.gif = EGifOpen(nullptr, take_bytes, &error);
  if (enc.gif == nullptr) return GifBytes{nullptr, 0};
  enc.have_last = false;
  enc.table_count = 0;
  enc.map_new = true;
  clear_cache();
  std::memset(enc.last_rgb, 0, sizeof enc.last_rgb);
  gif_choices = GifChoices{};
  start_bytes(TRIAL_OPAQUE);
  EGifSetGifVersion(enc.gif, true);
  bool ok = EGifPutScreenDesc(enc.gif, SCREEN_W, SCREEN_H, GIF_COLOUR_BITS, NO_COLOUR, nullptr) ==
                GIF_OK &&
            EGifPutExtensionLeader(enc.gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
            EGifPutExtensionBlock(enc.gif, LOOP_APPLICATION_BYTES, LOOP_APPLICATION) == GIF_OK &&
            EGifPutExtensionBlock(enc.gif, sizeof LOOP_FOR_EVER, LOOP_FOR_EVER) == GIF_OK &&
            EGifPutExtensionTrailer(enc.gif) == GIF_OK;
  return bytes_of(TRIAL_OPAQUE, ok);
}

bool gif_differs(const uint8_t rgb[SCREEN_RGB_BYTES]) {
  return !enc.have_last || std::memcmp(rgb, enc.last_rgb, SCREEN_RGB_BYTES) != 0;
}

static bool same_pixel(const uint8_t* a, const uint8_t* b, int x) {
  return std::memcmp(a + x * RGB_BYTES, b + x * RGB_BYTES, RGB_BYTES) == 0;
}

// The rectangle of the pixels of rgb that differ from the last frame (all of them before the
// first); x1 < x0 when none does.
static Box changed_box(const uint8_t* rgb) {
  if (!enc.have_last) return Box{0, 0, SCREEN_W - 1, SCREEN_H - 1};
  Box b{SCREEN_W, SCREEN_H, -1, -1};
  for (int y = 0; y < SCREEN_H; y++) {
    const uint8_t* row = rgb + static_cast<size_t>(y) * ROW_BYTES;
    const uint8_t* last = enc.last_rgb + static_cast<size_t>(y) * ROW_BYTES;
    if (std::memcmp(row, last, ROW_BYTES) == 0) continue;
    int left = 0, right = SCREEN_W - 1;
    while (same_pixel(row, last, left)) left++;
    while (same_pixel(row, last, right)) right--;
    if (b.y0 > y) b.y0 = y;
    b.y1 = y;
    if (b.x0 > left) b.x0 = left;
    if (b.x1 < right) b.x1 = right;
  }
  return b;
}

// The index of colour c (0xRRGGBB) in the table, added when it is not there.
static int colour_index(uint32_t c) {
  for (int i = 0; i < enc.table_count; i++)
    if (enc.table[i] == c) return i;
  // The machine shows at most 24 colours at once (16 palette entries, 8 text colours), so the
  // table, which keeps only the colours of one frame and those it adds, never fills.
  if (enc.table_count == GIF_COLOURS_MAX) return 0;
  enc.table[enc.table_count] = c;
  enc.table_grew = true;
  return enc.table_count++;
}

// The index of colour c, through the cache; marks it used by this frame.
static int cached_index(uint32_t c) {
  uint32_t slot = (c * CACHE_HASH) >> (32 - CACHE_BITS);
  if (enc.cache_rgb[slot] == c) return enc.cache_index[slot];
  int index = colour_index(c);
  enc.used[index] = true;
  enc.cache_rgb[slot] = c;
  enc.cache_index[slot] = static_cast<uint8_t>(index);
  return index;
}

static uint32_t rgb_at(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
}

// What the pixels of a frame's rectangle are like in its two forms.
struct PixelCounts {
  int unchanged;     // pixels the same as in the last frame
  int runs[TRIALS];  // runs of one index along the rows, in each form
};

// Fills both forms of the rectangle b of rgb with table indices, the unchanged pixels of
// the transparent form as UNCHANGED, and counts them.
static PixelCounts index_pixels(const uint8_t* rgb, const Box& b) {
  uint8_t* opaque = enc.pixels[TRIAL_OPAQUE];
  uint8_t* transparent = enc.pixels[TRIAL_TRANSPARENT];
  PixelCounts n{0, {0, 0}};
  int w = b.x1 - b.x0 + 1;
  uint8_t last_opaque = 0, last_transparent = 0;
  for (int y = b.y0; y <= b.y1; y++) {
    size_t start = (static_cast<size_t>(y) * SCREEN_W + static_cast<size_t>(b.x0)) * RGB_BYTES;
    const uint8_t* p = rgb + start;
    const uint8_t* q = enc.last_rgb + start;
    for (int x = 0; x < w; x++, p += RGB_BYTES, q += RGB_BYTES) {
      uint32_t c = rgb_at(p);
      uint8_t index = static_cast<uint8_t>(cached_index(c));
      bool same = c == rgb_at(q);
      uint8_t t = same ? UNCHANGED : index;
      n.runs[TRIAL_OPAQUE] += index != last_opaque;
      n.runs[TRIAL_TRANSPARENT] += t != last_transparent;
      last_opaque = index;
      last_transparent = t;
      *opaque++ = index;
      *transparent++ = t;
      n.unchanged += same;
    }
  }
  if (!enc.have_last) n.unchanged = 0;
  return n;
}

// The table's size as a GIF keeps it: the smallest power of two, at least 2, with room for
// the colours and the transparent index. Returns its bits (1..8).
static int table_bits() {
  int bits = 1;
  while ((1 << bits) < enc.table_count + 1) bits++;
  return bits;
}

// Makes the table and the pixels ready for giflib: a table that grew is cut down to the
// colours of this frame (so that a palette that changes leaves no colours behind), the
// unchanged pixels take the transparent index, the last entry of the table.
static int settle_table(int pixel_count) {
  uint8_t lut[GIF_TABLE_MAX];
  for (int i = 0; i < GIF_TABLE_MAX; i++) lut[i] = static_cast<uint8_t>(i);
  bool remap = false;
  if (enc.table_grew) {
    int kept = 0;
    for (int i = 0; i < enc.table_count; i++) {
      if (!enc.used[i]) continue;
      if (kept != i) remap = true;
      lut[i] = static_cast<uint8_t>(kept);
      enc.table[kept++] = enc.table[i];
    }
    enc.table_count = kept;
    enc.map_new = true;
    clear_cache();
  }
  int bits = table_bits();
  int transparent = (1 << bits) - 1;
  lut[UNCHANGED] = static_cast<uint8_t>(transparent);
  if (remap)
    for (int i = 0; i < pixel_count; i++)
      enc.pixels[TRIAL_OPAQUE][i] = lut[enc.pixels[TRIAL_OPAQUE][i]];
  if (remap || transparent != UNCHANGED)
    for (int i = 0; i < pixel_count; i++)
      enc.pixels[TRIAL_TRANSPARENT][i] = lut[enc.pixels[TRIAL_TRANSPARENT][i]];
  if (enc.map_new) {
    for (int i = 0; i < (1 << bits); i++) {
      uint32_t c = i < enc.table_count ? enc.table[i] : 0;
      enc.map_colours[i] =
          GifColorType{static_cast<GifByteType>(c >> 16), static_cast<GifByteType>(c >> 8),
                       static_cast<GifByteType>(c)};
    }
    enc.map = ColorMapObject{1 << bits, bits, false, enc.map_colours};
  }
  return transparent;
}

// Encodes form t of rectangle b into its buffer: the frame's time and disposal, the image
// with its local table, the pixels. transparent is the transparent index, or -1 for none.
static bool encode(GifTrial t, const Box& b, int delay_cs, int transparent) {
  start_bytes(t);
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = delay_cs;
  control.TransparentColor = transparent >= 0 ? transparent : NO_TRANSPARENT_COLOR;
  GifByteType extension[GCE_BYTES];
  EGifGCBToExtension(&control, extension);
  // Once giflib holds a copy of the table, its copy is passed: giflib then keeps it as it is.
  const ColorMapObject* map = enc.map_new ? &enc.map : enc.gif->Image.ColorMap;
  int w = b.x1 - b.x0 + 1, h = b.y1 - b.y0 + 1;
  bool ok = EGifPutExtension(enc.gif, GRAPHICS_EXT_FUNC_CODE, GCE_BYTES, extension) == GIF_OK &&
            EGifPutImageDesc(enc.gif, b.x0, b.y0, w, h, false, map) == GIF_OK;
  if (ok) enc.map_new = false;
  return ok && EGifPutLine(enc.gif, enc.pixels[t], w * h) == GIF_OK;
}

GifBytes gif_frame(const uint8_t rgb[SCREEN_RGB_BYTES], int delay_cs) {
  if (enc.gif == nullptr) return GifBytes{nullptr, 0};
  Box b = changed_box(rgb);
  if (b.x1 < b.x0) {
    // Nothing changed: one transparent pixel keeps the frame's time.
    b = Box{0, 0, 0, 0};
    int transparent = (1 << table_bits()) - 1;
    enc.pixels[TRIAL_TRANSPARENT][0] = static_cast<uint8_t>(transparent);
    gif_choices.single++;
    return bytes_of(TRIAL_TRANSPARENT, encode(TRIAL_TRANSPARENT, b, delay_cs, transparent));
  }
  enc.table_grew = false;
  std::memset(enc.used, 0, sizeof enc.used);
  clear_cache();  // each colour of this frame looked up once, and so marked used
  int pixel_count = (b.x1 - b.x0 + 1) * (b.y1 - b.y0 + 1);
  PixelCounts counts = index_pixels(rgb, b);
  int transparent = settle_table(pixel_count);
  for (int y = b.y0; y <= b.y1; y++) {
    size_t start = (static_cast<size_t>(y) * SCREEN_W + static_cast<size_t>(b.x0)) * RGB_BYTES;
    std::memcpy(enc.last_rgb + start, rgb + start,
                static_cast<size_t>(b.x1 - b.x0 + 1) * RGB_BYTES);
  }
  enc.have_last = true;
  if (counts.unchanged == 0) {  // both forms would be the same pixels
    gif_choices.single++;
    return bytes_of(TRIAL_OPAQUE, encode(TRIAL_OPAQUE, b, delay_cs, -1));
  }
  // The form with clearly fewer runs is the smaller one; only where the runs are close are
  // both encoded and the sizes compared.
  int64_t runs_t = counts.runs[TRIAL_TRANSPARENT], runs_o = counts.runs[TRIAL_OPAQUE];
  GifTrial judged = TRIALS;
  if (runs_t * TRANSPARENT_FEWER_DEN < runs_o * TRANSPARENT_FEWER_NUM)
    judged = TRIAL_TRANSPARENT;
  else if (runs_o * OPAQUE_FEWER_DEN < runs_t * OPAQUE_FEWER_NUM)
    judged = TRIAL_OPAQUE;
  bool both = judged == TRIALS || gif_compare_always;
  if (both || judged == TRIAL_TRANSPARENT)
    if (!encode(TRIAL_TRANSPARENT, b, delay_cs, transparent)) return GifBytes{nullptr, 0};
  if (both || judged == TRIAL_OPAQUE)
    if (!encode(TRIAL_OPAQUE, b, delay_cs, -1)) return GifBytes{nullptr, 0};
  if (!both) {
    (judged == TRIAL_OPAQUE ? gif_choices.opaque : gif_choices.transparent)++;
    return bytes_of(judged, true);
  }
  GifTrial kept = enc.out_size[TRIAL_OPAQUE] < enc.out_size[TRIAL_TRANSPARENT] ? TRIAL_OPAQUE
                                                                               : TRIAL_TRANSPARENT;
  (kept == TRIAL_OPAQUE ? gif_choices.opaque : gif_choices.transparent)++;
  gif_choices.compared++;
  if (judged != TRIALS && judged != kept) {
    gif_choices.misjudged++;
    // Encoding both to check the judgement: what the judgement chose is written.
    kept = judged;
  }
  return bytes_of(kept, true);
}

GifBytes gif_end() {
  if (enc.gif == nullptr) return GifBytes{nullptr, 0};
  start_bytes(TRIAL_OPAQUE);
  int error = 0;
  bool ok = EGifCloseFile(enc.gif, &error) == GIF_OK;
  enc.gif = nullptr;
  return bytes_of(TRIAL_OPAQUE, ok);
}
