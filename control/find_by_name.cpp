// Finding a star or body by name, and turning the view toward it (see platform/program.h).
//
// A WHAT is first brought into one form, its key: ASCII in lower case, one blank between
// words, the letters with diacritics in their ASCII letters, Greek letters (α, Α) as their
// Latin names ("alpha"), superscript digits as digits. Every name and designation the program
// knows is brought into the same form and compared with it:
//   - "hr 7001" or "hr7001": the star of that Bright Star Catalogue number;
//   - a star's IAU proper name, "sun", a body's name;
//   - a designation: a Bayer letter (its Latin name or its three letters as the Bright Star
//     Catalogue writes them, "alpha" or "alp"), optionally a digit ("alpha1", "alpha 1"), or a
//     Flamsteed number, then a constellation by abbreviation, name or genitive ("lyr", "lyra",
//     "lyrae"). A letter without its digit takes the brightest star of that letter.
// Nothing found: the names and designations nearest to the key by edit distance (insertions,
// deletions, substitutions and swaps of two neighbours each count one), those within a
// third of the key's length (at least 2), nearest first and the brighter first among equals.
#include "control/find_by_name.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "control/own_place.h"
#include "control/sky_instant.h"
#include "control/sky_view.h"
#include "control/state/program_state.h"
#include "control/text_append.h"
#include "data/constellation_names.h"
#include "data/star_catalog.h"
#include "data/star_names.h"
#include "platform/program.h"
#include "sky/angle.h"
#include "sky/body_names.h"
#include "sky/body_places.h"
#include "sky/precession_frame.h"
#include "sky/sky_pass.h"
#include "sky/star_place.h"
#include "sky/time_scales.h"

namespace {

constexpr int32_t KEY_MAX = 4 * FIND_NAME_MAX;  // a key's bytes: "omicron" for one "ο"
constexpr double UNITS_PER_RADIAN = 10431.0;    // the state record's angles (control/sky_view.h)
constexpr int32_t NO_NUMBER = -1;

// The 24 Greek letters: the Latin name, the Bright Star Catalogue's three letters (and the
// IAU's), and the small and capital letters' code points (U+03B1.., U+0391..).
struct GreekLetter {
  const char* name;
  const char* short_name;
  const char* iau_name;
};
constexpr GreekLetter GREEK[] = {
    {"alpha", "alp", "alf"}, {"beta", "bet", "bet"},    {"gamma", "gam", "gam"},
    {"delta", "del", "del"}, {"epsilon", "eps", "eps"}, {"zeta", "zet", "zet"},
    {"eta", "eta", "eta"},   {"theta", "the", "tet"},   {"iota", "iot", "iot"},
    {"kappa", "kap", "kap"}, {"lambda", "lam", "lam"},  {"mu", "mu", "mu"},
    {"nu", "nu", "nu"},      {"xi", "xi", "ksi"},       {"omicron", "omi", "omi"},
    {"pi", "pi", "pi"},      {"rho", "rho", "rho"},     {"sigma", "sig", "sig"},
    {"tau", "tau", "tau"},   {"upsilon", "ups", "ups"}, {"phi", "phi", "phi"},
    {"chi", "chi", "chi"},   {"psi", "psi", "psi"},     {"omega", "ome", "ome"},
};
constexpr int32_t GREEK_LETTERS = 24;
constexpr uint32_t GREEK_SMALL_ALPHA = 0x3B1, GREEK_CAPITAL_ALPHA = 0x391;
constexpr uint32_t GREEK_SMALL_FINAL_SIGMA = 0x3C2;  // between rho and sigma, taken as sigma
constexpr int32_t GREEK_SECOND_SIGMA = 17;           // its place in both alphabets' 25 code points
// Superscript digits: ¹ ² ³ in Latin-1, the others from U+2070.
constexpr uint32_t SUPERSCRIPT_ONE = 0xB9, SUPERSCRIPT_TWO = 0xB2, SUPERSCRIPT_THREE = 0xB3;
constexpr uint32_t SUPERSCRIPT_ZERO = 0x2070, SUPERSCRIPT_FOUR = 0x2074, SUPERSCRIPT_NINE = 0x2079;

// Latin-1 letters U+00C0..U+00FF in ASCII ('\0': no letter).
constexpr char LATIN_1_LETTERS[] = "aaaaaaaceeeeiiiidnooooo\0ouuuuyts"
                                   "aaaaaaaceeeeiiiidnooooo\0ouuuuyty";

// The texts of FoundTarget::text are UTF-8 for the hosts, never shown on the machine's screen
// (whose texts are Shift-JIS); their signs are written as universal character names.
constexpr const char* MINUS = "\u2212";       // the minus sign
constexpr const char* DEGREE = "\u00B0";      // the degree sign
constexpr const char* ARC_MINUTE = "\u2032";  // the prime

// Start-up's target, copied from the host (program_set_start_target); "" for none.
char start_target[FIND_NAME_MAX + 1];

// ---- Keys ----

// The next code point of UTF-8 text at *p, *p moved past it; 0 at the end; false for bytes
// that are not UTF-8 (overlong forms and surrogates included).
bool next_code_point(const char** p, uint32_t* cp) {
  const unsigned char* s = reinterpret_cast<const unsigned char*>(*p);
  const unsigned char c = s[0];
  int n;
  uint32_t v;
  if (c < 0x80) {
    n = 1, v = c;
  } else if ((c & 0xE0) == 0xC0) {
    n = 2, v = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3, v = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4, v = c & 0x07;
  } else {
    return false;
  }
  for (int i = 1; i < n; ++i) {
    if ((s[i] & 0xC0) != 0x80) return false;
    v = v << 6 | (s[i] & 0x3F);
  }
  constexpr uint32_t SMALLEST[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (v < SMALLEST[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
  *cp = v;
  *p += n;
  return true;
}

bool is_blank(uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0xA0; }

struct Key {
  char text[KEY_MAX + 1];
  int32_t length;
};

void key_put(Key* k, const char* s) {
  for (; *s != 0 && k->length < KEY_MAX; ++s) k->text[k->length++] = *s;
  k->text[k->length] = 0;
}

// The key of a text (see the top of the file); false where the text is not UTF-8 or holds a
// control character. Unknown letters are kept as '?', which matches nothing.
bool make_key(const char* text, Key* k) {
  k->length = 0;
  k->text[0] = 0;
  bool blank = false;
  for (const char* p = text; *p != 0;) {
    uint32_t cp;
    if (!next_code_point(&p, &cp)) return false;
    if (cp < 0x20 && cp != '\t') return false;
    if (cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) return false;
    if (is_blank(cp)) {
      blank = k->length > 0;
      continue;
    }
    if (blank) key_put(k, " ");
    blank = false;
    char one[2] = {0, 0};
    if (cp < 0x80) {
      one[0] = cp >= 'A' && cp <= 'Z' ? static_cast<char>(cp - 'A' + 'a') : static_cast<char>(cp);
    } else if (cp >= 0xC0 && cp <= 0xFF) {
      one[0] = LATIN_1_LETTERS[cp - 0xC0] != 0 ? LATIN_1_LETTERS[cp - 0xC0] : '?';
    } else if (cp == SUPERSCRIPT_ONE || cp == SUPERSCRIPT_TWO || cp == SUPERSCRIPT_THREE) {
      one[0] = cp == SUPERSCRIPT_ONE ? '1' : cp == SUPERSCRIPT_TWO ? '2' : '3';
    } else if (cp == SUPERSCRIPT_ZERO || (cp >= SUPERSCRIPT_FOUR && cp <= SUPERSCRIPT_NINE)) {
      one[0] = static_cast<char>('0' + (cp - SUPERSCRIPT_ZERO));
    } else if (cp == GREEK_SMALL_FINAL_SIGMA) {
      key_put(k, "sigma");
      continue;
    } else if ((cp >= GREEK_SMALL_ALPHA && cp < GREEK_SMALL_ALPHA + 25) ||
               (cp >= GREEK_CAPITAL_ALPHA && cp < GREEK_CAPITAL_ALPHA + 25)) {
      // Both alphabets run alpha..omega over 25 code points, with sigma's second place
      // (index 17) the small final sigma (above) or unused among the capitals.
      const int32_t at = static_cast<int32_t>(
          cp - (cp >= GREEK_SMALL_ALPHA ? GREEK_SMALL_ALPHA : GREEK_CAPITAL_ALPHA));
      if (at == GREEK_SECOND_SIGMA) {
        one[0] = '?';
      } else {
        key_put(k, GREEK[at > GREEK_SECOND_SIGMA ? at - 1 : at].name);
        continue;
      }
    } else {
      one[0] = '?';
    }
    key_put(k, one);
  }
  return true;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A whole number of at most six digits at the start of s, *s moved past it; NO_NUMBER if none.
int32_t read_number(const char** s) {
  int32_t n = 0, digits = 0;
  while (is_digit(**s) && digits < 7) n = n * 10 + (*(*s)++ - '0'), ++digits;
  return digits == 0 || digits > 6 ? NO_NUMBER : n;
}

// ---- Designations ----

// A designation as numbers: a Bayer letter 0..23 with its digit, or a Flamsteed number, and
// the constellation.
struct Designation {
  int32_t letter;         // 0..23, or NO_NUMBER
  int32_t digit;          // the letter's superscript digit, or NO_NUMBER
  int32_t flamsteed;      // or NO_NUMBER
  int32_t constellation;  // index into CONSTELLATIONS
};

int32_t constellation_of_abbreviation(const char* s, int32_t length) {
  for (int32_t c = 0; c < CONSTELLATION_COUNT; ++c) {
    const char* a = CONSTELLATIONS[c].abbreviation;
    if (static_cast<int32_t>(std::strlen(a)) != length) continue;
    bool same = true;
    for (int32_t i = 0; i < length && same; ++i) same = (a[i] | 0x20) == (s[i] | 0x20);
    if (same) return c;
  }
  return NO_NUMBER;
}

// The designation of the key s (a Bayer letter or a Flamsteed number, then a constellation);
// false where it is none.
bool designation_of_key(const char* s, int32_t length, Designation* d) {
  *d = Designation{NO_NUMBER, NO_NUMBER, NO_NUMBER, NO_NUMBER};
  // The constellation: the end of the key after a blank, by its abbreviation, name or genitive.
  int32_t head = NO_NUMBER;
  for (int32_t c = 0; c < CONSTELLATION_COUNT && head == NO_NUMBER; ++c) {
    const char* forms[3] = {CONSTELLATIONS[c].abbreviation, CONSTELLATIONS[c].name,
                            CONSTELLATIONS[c].genitive};
    for (const char* form : forms) {
      Key f;
      make_key(form, &f);
      if (f.length + 1 >= length || s[length - f.length - 1] != ' ' ||
          std::strncmp(s + length - f.length, f.text, static_cast<size_t>(f.length)) != 0)
        continue;
      head = length - f.length - 1;
      d->constellation = c;
      break;
    }
  }
  if (head == NO_NUMBER) return false;
  const char* p = s;
  const char* end = s + head;
  if (is_digit(*p)) {
    d->flamsteed = read_number(&p);
    return d->flamsteed != NO_NUMBER && p == end;
  }
  for (int32_t g = 0; g < GREEK_LETTERS && d->letter == NO_NUMBER; ++g) {
    const char* forms[3] = {GREEK[g].name, GREEK[g].short_name, GREEK[g].iau_name};
    for (const char* form : forms) {
      const size_t n = std::strlen(form);
      if (std::strncmp(p, form, n) != 0) continue;
      const char* q = p + n;
      if (q != end && (*q == ' ' || *q == '-')) ++q;  // "alpha 1", "alpha-1"
      if (q != end && (q > end || !is_digit(*q))) continue;
      d->letter = g;
      p = q;
      break;
    }
  }
  if (d->letter == NO_NUMBER) return false;
  if (p == end) return true;
  if (!is_digit(*p) || p + 1 != end) return false;
  d->digit = *p - '0';
  return true;
}

// The designation of a star from its entry in the names table; false where it has none.
bool designation_of_star(int32_t star, Designation* d) {
  const char* t = STAR_NAMES[star].designation;
  if (t[0] == 0) return false;
  Key k;
  make_key(t, &k);
  // The table's form: "<letter>[digit] Abc" or "<number> Abc"; the abbreviation is read as it
  // stands (designation_of_key would take it too, but by a longer search).
  const char* blank = std::strrchr(k.text, ' ');
  if (blank == nullptr) return false;
  *d = Designation{NO_NUMBER, NO_NUMBER, NO_NUMBER,
                   constellation_of_abbreviation(
                       blank + 1, static_cast<int32_t>(k.text + k.length - blank - 1))};
  if (d->constellation == NO_NUMBER) return false;
  const char* p = k.text;
  if (is_digit(*p)) {
    d->flamsteed = read_number(&p);
    return true;
  }
  for (int32_t g = 0; g < GREEK_LETTERS; ++g) {
    const size_t n = std::strlen(GREEK[g].name);
    if (std::strncmp(p, GREEK[g].name, n) != 0 || !(p[n] == ' ' || is_digit(p[n]))) continue;
    d->letter = g;
    if (is_digit(p[n])) d->digit = p[n] - '0';
    return true;
  }
  return false;
}

// The star of a designation: with a digit the one of that digit, without one the brightest of
// the letter; READOUT_NO_STAR where none has it.
int32_t star_of_designation(const Designation& want) {
  int32_t best = READOUT_NO_STAR;
  for (int32_t i = 0; i < STAR_COUNT; ++i) {
    Designation d;
    if (!designation_of_star(i, &d) || d.constellation != want.constellation) continue;
    const bool same =
        want.flamsteed != NO_NUMBER
            ? d.flamsteed == want.flamsteed
            : d.letter == want.letter && (want.digit == NO_NUMBER || d.digit == want.digit);
    if (!same) continue;
    if (best == READOUT_NO_STAR || STAR_NAMES[i].v_centi < STAR_NAMES[best].v_centi) best = i;
  }
  return best;
}

// ---- Suggestions ----

// Edit distance of a and b (insertions, deletions, substitutions, swaps of neighbours), held
// to limit + 1 where it is larger.
int32_t edit_distance(const char* a, int32_t na, const char* b, int32_t nb, int32_t limit) {
  if (std::abs(na - nb) > limit) return limit + 1;
  static int32_t rows[3][KEY_MAX + 1];  // the last two rows and the row being made
  int32_t* before = rows[0];
  int32_t* last = rows[1];
  int32_t* row = rows[2];
  for (int32_t j = 0; j <= nb; ++j) last[j] = j;
  for (int32_t i = 1; i <= na; ++i) {
    row[0] = i;
    int32_t smallest = row[0];
    for (int32_t j = 1; j <= nb; ++j) {
      const int32_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      int32_t v = last[j - 1] + cost;
      if (last[j] + 1 < v) v = last[j] + 1;
      if (row[j - 1] + 1 < v) v = row[j - 1] + 1;
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1] && before[j - 2] + 1 < v)
        v = before[j - 2] + 1;
      row[j] = v;
      if (v < smallest) smallest = v;
    }
    if (smallest > limit) return limit + 1;
    int32_t* t = before;
    before = last;
    last = row;
    row = t;
  }
  return last[nb] <= limit ? last[nb] : limit + 1;
}

struct Suggestion {
  const char* text;
  int32_t distance;
  int32_t v_centi;
};

void offer(Suggestion* best, int32_t* count, const char* text, const Key& key, int32_t limit,
           int32_t v_centi) {
  if (text[0] == 0) return;
  Key k;
  make_key(text, &k);
  const int32_t d = edit_distance(key.text, key.length, k.text, k.length, limit);
  if (d > limit) return;
  for (int32_t i = 0; i < *count; ++i)
    if (std::strcmp(best[i].text, text) == 0) return;
  int32_t at = *count;
  while (at > 0 && (best[at - 1].distance > d ||
                    (best[at - 1].distance == d && best[at - 1].v_centi > v_centi)))
    --at;
  if (at >= FIND_SUGGESTIONS_MAX) return;
  const int32_t last = *count < FIND_SUGGESTIONS_MAX ? *count : FIND_SUGGESTIONS_MAX - 1;
  for (int32_t i = last; i > at; --i) best[i] = best[i - 1];
  best[at] = Suggestion{text, d, v_centi};
  if (*count < FIND_SUGGESTIONS_MAX) ++*count;
}

void suggest(const Key& key, FoundTarget* out) {
  constexpr int32_t BODY_V_CENTI = 0;  // a body ranks as a bright star among equals
  const int32_t limit = key.length / 3 > 2 ? key.length / 3 : 2;
  Suggestion best[FIND_SUGGESTIONS_MAX];
  int32_t count = 0;
  for (int32_t i = 0; i <= SUN_STAR; ++i) {
    offer(best, &count, STAR_NAMES[i].proper, key, limit, STAR_NAMES[i].v_centi);
    offer(best, &count, STAR_NAMES[i].designation, key, limit, STAR_NAMES[i].v_centi);
  }
  for (const char* body : BODY_NAMES) offer(best, &count, body, key, limit, BODY_V_CENTI);
  out->suggestion_count = count;
  for (int32_t i = 0; i < count; ++i) out->suggestions[i] = best[i].text;
}

// ---- The text ----

// WHAT as the text shows it: its printable ASCII and the rest of its UTF-8, at most
// FIND_NAME_MAX bytes; "" for text that is not UTF-8 (the text says so instead).
void put_what(FoundTarget* out, int32_t* n, const char* what) {
  char shown[FIND_NAME_MAX + 1];
  int32_t m = 0;
  for (const char* p = what; *p != 0 && m < FIND_NAME_MAX; ++p) shown[m++] = *p;
  shown[m] = 0;
  append_format(out->text, FIND_TEXT_MAX, n, "\"%s\"", shown);
}

const char* sign_of(double v) { return v < 0.0 ? MINUS : "+"; }

void found_text(FoundTarget* out) {
  const PointerReadout& r = out->place;
  int32_t n = 0;
  if (r.name[0] != 0) append_format(out->text, FIND_TEXT_MAX, &n, "%s", r.name);
  if (r.designation[0] != 0)
    append_format(out->text, FIND_TEXT_MAX, &n, n > 0 ? ", %s" : "%s", r.designation);
  if (r.hr != 0) append_format(out->text, FIND_TEXT_MAX, &n, ", HR %d", static_cast<int>(r.hr));
  append_format(out->text, FIND_TEXT_MAX, &n, ": ");
  if (out->planisphere) {
    const long alt = std::lround(std::fabs(r.altitude_deg) * 10.0);
    const long az = std::lround(r.azimuth_deg * 10.0) % 3600;
    append_format(out->text, FIND_TEXT_MAX, &n, "Alt. %s%ld.%ld%s, Az. %ld.%ld%s",
                  sign_of(r.altitude_deg), alt / 10, alt % 10, DEGREE, az / 10, az % 10, DEGREE);
    if (out->below_horizon) append_format(out->text, FIND_TEXT_MAX, &n, " (below the horizon)");
    return;
  }
  const long ra = std::lround(r.ra_deg / 15.0 * 600.0) % (24 * 600);
  const long dec = std::lround(std::fabs(r.dec_deg) * 60.0);
  append_format(out->text, FIND_TEXT_MAX, &n,
                "R.A. %ldh %02ld.%ldm, Dec. %s%ld%s %02ld%s (equinox %s%d)", ra / 600,
                ra % 600 / 10, ra % 10, sign_of(r.dec_deg), dec / 60, DEGREE, dec % 60, ARC_MINUTE,
                r.equinox < 0 ? MINUS : "", std::abs(static_cast<int>(r.equinox)));
}

// ---- The centre ----

int32_t state_angle(double radians) {
  return static_cast<int32_t>(std::lround(radians * UNITS_PER_RADIAN));
}

// The bodies of the modern sky (and its true Sun) at the state record's instant, as its pass
// computes them, for the look-up alone: the records of sky/body_places.h as the last pass
// left them are kept aside and put back by restore_bodies, so that the read-out and the
// positions of the picture shown stay those of the picture.
BodyPlace kept_sun, kept_bodies[BODY_COUNT];

void compute_bodies_of_state(const ProgramState& s) {
  kept_sun = sun_place;
  for (int32_t b = 0; b < BODY_COUNT; ++b) kept_bodies[b] = body_places[b];
  const SkyInstant instant = sky_instant(s);
  PrecessionFrame date;
  precession_frame(PRECESSION_TABLE, instant.star_year, &date);
  const BodyObserver observer{instant.latitude, instant.sidereal};
  compute_body_places((instant.tt_day - J2000_JD) + instant.tt_fraction, date,
                      is_planisphere(s.display_flags) ? &observer : nullptr);
}

void restore_bodies() {
  sun_place = kept_sun;
  for (int32_t b = 0; b < BODY_COUNT; ++b) body_places[b] = kept_bodies[b];
}

// The view toward star (0..SUN_STAR) or, with star READOUT_NO_STAR, toward body, in the state
// record's view. False for a body its theory does not cover in the state's year.
bool centre_on(int32_t star, int32_t body, FoundTarget* out) {
  const ProgramState& s = program_state;
  const SkyView v = sky_view(s);
  const ViewRotation r = view_rotation_of(v.tilt, v.hour, v.pole, v.azimuth);
  out->place.on_sky = true;
  const bool bodies = shown_sky == SKY_MODERN && (star == SUN_STAR || star == READOUT_NO_STAR);
  if (bodies) compute_bodies_of_state(s);
  const bool shown = star != READOUT_NO_STAR || body_places[body].shown;
  if (star != READOUT_NO_STAR)
    own_place(star, s.year, v.mode, sun_longitude(v.sun_minute), r, &out->place);
  else if (shown)
    own_body_place(body, s.year, v.mode, r, &out->place);
  if (bodies) restore_bodies();
  if (!shown) return false;
  out->planisphere = is_planisphere(s.display_flags);
  if (out->planisphere) {
    // The azimuth turn of a view_azimuth A brings the horizon point at azimuth A to the middle.
    int32_t a = state_angle(out->place.azimuth_deg / DEGREES_PER_RADIAN);
    if (a >= FULL_TURN) a -= FULL_TURN;
    out->view_azimuth = a;
    out->below_horizon = out->place.altitude_deg < 0.0;
  } else {
    // The hour and pole turns of (chart_ra, chart_dec) bring that place to the chart's centre.
    int32_t ra = state_angle(out->place.ra_deg / DEGREES_PER_RADIAN);
    if (ra >= FULL_TURN) ra -= FULL_TURN;
    int32_t dec = state_angle(out->place.dec_deg / DEGREES_PER_RADIAN);
    if (dec > QUARTER_TURN) dec = QUARTER_TURN;
    if (dec < -QUARTER_TURN) dec = -QUARTER_TURN;
    out->chart_ra = ra;
    out->chart_dec = dec;
  }
  return true;
}

bool same_key(const char* text, const Key& key) {
  if (text[0] == 0) return false;
  Key k;
  make_key(text, &k);
  return k.length == key.length && std::strcmp(k.text, key.text) == 0;
}

}  // namespace

void program_find_by_name(const char* what, FoundTarget* out) {
  *out = FoundTarget{};
  out->place.star = READOUT_NO_STAR;
  out->place.name = out->place.designation = "";
  out->body = FOUND_NO_BODY;
  int32_t n = 0;
  Key key;
  if (what == nullptr || std::strlen(what) > static_cast<size_t>(FIND_NAME_MAX)) {
    out->result = FIND_NOT_A_NAME;
    append_format(out->text, FIND_TEXT_MAX, &n, "a name is at most %d bytes long", FIND_NAME_MAX);
    return;
  }
  if (!make_key(what, &key)) {
    out->result = FIND_NOT_A_NAME;
    append_format(out->text, FIND_TEXT_MAX, &n,
                  "a name is text (UTF-8 without control characters)");
    return;
  }
  if (key.length == 0) {
    out->result = FIND_NOT_A_NAME;
    append_format(out->text, FIND_TEXT_MAX, &n,
                  "no name given: a star (Vega, alpha Lyr, 61 Cyg, HR 7001), the Sun or a body");
    return;
  }

  int32_t star = READOUT_NO_STAR;
  const char* p = key.text;
  if (std::strncmp(p, "hr", 2) == 0) {
    p += 2;
    if (*p == ' ') ++p;
    const int32_t hr = read_number(&p);
    if (hr != NO_NUMBER && *p == 0)
      for (int32_t i = 0; i < STAR_COUNT && star == READOUT_NO_STAR; ++i)
        if (STAR_HR[i] == hr) star = i;
  }
  for (int32_t i = 0; i <= SUN_STAR && star == READOUT_NO_STAR; ++i)
    if (same_key(STAR_NAMES[i].proper, key)) star = i;
  Designation d;
  if (star == READOUT_NO_STAR && designation_of_key(key.text, key.length, &d))
    star = star_of_designation(d);
  if (star != READOUT_NO_STAR) {
    out->result = FIND_FOUND;
    centre_on(star, READOUT_NO_STAR, out);
    found_text(out);
    return;
  }
  for (int32_t b = 0; b < BODY_COUNT; ++b) {
    if (!same_key(BODY_NAMES[b], key)) continue;
    if (shown_sky != SKY_MODERN) {
      out->result = FIND_NOT_IN_THIS_SKY;
      append_format(out->text, FIND_TEXT_MAX, &n,
                    "%s: the Moon and the planets are drawn in the modern sky only (--sky modern)",
                    BODY_NAMES[b]);
      return;
    }
    out->body = b;
    if (!centre_on(READOUT_NO_STAR, b, out)) {
      out->result = FIND_NOT_IN_THIS_SKY;
      append_format(out->text, FIND_TEXT_MAX, &n,
                    "%s: the Moon and the planets are drawn in the years %d to %d only",
                    BODY_NAMES[b], static_cast<int>(BODY_FIRST_YEAR),
                    static_cast<int>(BODY_LAST_YEAR));
      return;
    }
    out->result = FIND_FOUND;
    found_text(out);
    return;
  }
  out->result = FIND_UNKNOWN;
  suggest(key, out);
  append_format(out->text, FIND_TEXT_MAX, &n, "no star or body is named ");
  put_what(out, &n, what);
  if (out->suggestion_count == 0) {
    append_format(out->text, FIND_TEXT_MAX, &n, ", and none resembles it");
    return;
  }
  append_format(out->text, FIND_TEXT_MAX, &n, "; the nearest names: ");
  for (int32_t i = 0; i < out->suggestion_count; ++i)
    append_format(out->text, FIND_TEXT_MAX, &n, i > 0 ? ", %s" : "%s", out->suggestions[i]);
}

void program_go_to_found(const FoundTarget& found) {
  if (found.result != FIND_FOUND) return;
  ProgramState& s = program_state;
  if (found.planisphere != is_planisphere(s.display_flags)) return;  // a mode changed since
  if (found.planisphere) {
    s.view_azimuth = found.view_azimuth;
  } else {
    s.chart_ra = found.chart_ra;
    s.chart_dec = found.chart_dec;
  }
}

void program_set_start_target(const char* what) {
  start_target[0] = 0;
  // A longer text is no name (the host has said so); it is not cut into one.
  if (what == nullptr || std::strlen(what) > static_cast<size_t>(FIND_NAME_MAX)) return;
  std::snprintf(start_target, sizeof start_target, "%s", what);
}

void go_to_start_target() {
  if (start_target[0] == 0) return;
  FoundTarget found;
  program_find_by_name(start_target, &found);
  program_go_to_found(found);
}
