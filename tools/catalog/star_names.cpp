// The names table of the catalog generator (see tools/catalog/star_names.h).
//
// data/source/IAU-CSN.txt is the IAU Working Group on Star Names' list: one name a line in
// fixed columns counted in characters (the file is UTF-8 and its second column holds names
// with diacritics), lines starting with '#' its preamble and notes. Columns used:
//   19-36   the name with diacritics (the ASCII form is columns 1-18)
//   37-49   the designation: "HR 2061", "HD 168746", "XO-5", ...
//   97-103  the HD number, "_" where there is none
// One preamble line of the edition of 2022-04-04 starts with '$' instead of '#'; it is
// passed over as well.
#include "tools/catalog/star_names.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "data/catalog_format.h"
#include "data/star_names.h"
#include "tools/catalog/write_file.h"

namespace {

// The Sun's entry, after the stars: no designation, and its V of -26.74 (IAU 2015 nominal
// solar values).
constexpr const char* SUN_NAME = "Sun";
constexpr int SUN_V_CENTI = -2674;

// The 24 Bayer letters as bsc5.dat abbreviates them, and in Greek (UTF-8).
struct BayerLetter {
  const char* abbreviation;
  const char* greek;
};
constexpr BayerLetter BAYER_LETTERS[] = {
    {"Alp", "α"}, {"Bet", "β"}, {"Gam", "γ"}, {"Del", "δ"}, {"Eps", "ε"}, {"Zet", "ζ"}, {"Eta", "η"}, {"The", "θ"},
    {"Iot", "ι"}, {"Kap", "κ"}, {"Lam", "λ"}, {"Mu", "μ"},  {"Nu", "ν"},  {"Xi", "ξ"},  {"Omi", "ο"}, {"Pi", "π"},
    {"Rho", "ρ"}, {"Sig", "σ"}, {"Tau", "τ"}, {"Ups", "υ"}, {"Phi", "φ"}, {"Chi", "χ"}, {"Psi", "ψ"}, {"Ome", "ω"},
};
// Superscript digits 0..9 (UTF-8).
constexpr const char* SUPERSCRIPT_DIGITS[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

// bsc5.dat's name field, bytes 5-14, as offsets into it.
constexpr size_t NAME_FIELD_BYTES = 10;
constexpr size_t FLAMSTEED_AT = 0, FLAMSTEED_BYTES = 3;
constexpr size_t BAYER_AT = 3, BAYER_BYTES = 3;
constexpr size_t SUPERSCRIPT_AT = 6;
constexpr size_t CONSTELLATION_AT = 7, CONSTELLATION_BYTES = 3;

// Columns of the IAU list, in characters counted from 1.
constexpr size_t IAU_NAME_FIRST = 19, IAU_NAME_LAST = 36;
constexpr size_t IAU_DESIGNATION_FIRST = 37, IAU_DESIGNATION_LAST = 49;
constexpr size_t IAU_HD_FIRST = 97, IAU_HD_LAST = 103;

[[noreturn]] void stop(const SourceLine& at, const char* why) {
  std::fprintf(stderr, "%s: %s line %d: %s\n", TOOL_NAME, at.path.c_str(), at.number, why);
  std::exit(1);
}

// Byte offset of every character of a UTF-8 line, and the line's length at the end; false
// where the line is not UTF-8.
bool character_offsets(const std::string& s, std::vector<size_t>* at) {
  at->clear();
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; k++)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    at->push_back(i);
    i += n;
  }
  at->push_back(s.size());
  return true;
}

// Characters first..last (counted from 1) of a line with the offsets above, trimmed.
std::string columns(const std::string& s, const std::vector<size_t>& at, size_t first, size_t last) {
  const size_t chars = at.size() - 1;
  if (chars < first) return "";
  return trim(s.substr(at[first - 1], at[std::min(last, chars)] - at[first - 1]));
}

// A whole number 1..999999 in text, or 0.
int whole_number(const std::string& t) {
  if (t.empty() || t.size() > 6 || t.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::atoi(t.c_str());
}

// The IAU names by HR number and by HD number (the latter for the names whose designation is
// not an HR one).
struct IauNames {
  std::map<int, std::string> by_hr, by_hd;
};

IauNames read_iau(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read %s\n", TOOL_NAME, path.c_str());
    std::exit(1);
  }
  IauNames names;
  SourceLine at;
  at.path = path;
  std::vector<size_t> offsets;
  while (read_line(in, &at)) {
    const std::string& l = at.text;
    if (trim(l).empty() || l[0] == '#' || l[0] == '$') continue;
    if (!character_offsets(l, &offsets)) stop(at, "not UTF-8");
    if (offsets.size() - 1 < IAU_HD_LAST) stop(at, "shorter than its columns");
    const std::string name = columns(l, offsets, IAU_NAME_FIRST, IAU_NAME_LAST);
    const std::string designation = columns(l, offsets, IAU_DESIGNATION_FIRST, IAU_DESIGNATION_LAST);
    const std::string hd_text = columns(l, offsets, IAU_HD_FIRST, IAU_HD_LAST);
    const int hd = whole_number(hd_text);
    if (name.empty() || designation.empty() || (hd == 0 && hd_text != "_"))
      stop(at, "no name, designation or HD number in its columns");
    if (name.size() > size_t(STAR_PROPER_NAME_MAX) || name.find('"') != std::string::npos ||
        name.find('\\') != std::string::npos)
      stop(at, "a name longer than STAR_PROPER_NAME_MAX bytes or with a quote or backslash");
    std::map<int, std::string>* by = nullptr;
    int number = 0;
    if (designation.rfind("HR ", 0) == 0) {
      by = &names.by_hr;
      number = whole_number(designation.substr(3));
      if (number == 0) stop(at, "an HR designation without its number");
    } else if (hd != 0) {
      by = &names.by_hd;
      number = hd;
    }
    if (by == nullptr) continue;  // neither HR nor HD: no bright star
    if (!by->emplace(number, name).second) stop(at, "a second name for the same star");
  }
  return names;
}

}  // namespace

std::string star_designation(const std::string& bsc_name) {
  if (bsc_name.empty()) return "";
  // read_bsc keeps the field trimmed; the constellation always ends it, so it stands
  // right-aligned in the field's 10 bytes.
  if (bsc_name.size() > NAME_FIELD_BYTES) {
    std::fprintf(stderr, "%s: the name field \"%s\" is longer than %zu bytes\n", TOOL_NAME, bsc_name.c_str(),
                 NAME_FIELD_BYTES);
    std::exit(1);
  }
  const std::string f = std::string(NAME_FIELD_BYTES - bsc_name.size(), ' ') + bsc_name;
  const std::string flamsteed = trim(f.substr(FLAMSTEED_AT, FLAMSTEED_BYTES));
  const std::string bayer = trim(f.substr(BAYER_AT, BAYER_BYTES));
  const char superscript = f[SUPERSCRIPT_AT];
  const std::string constellation = trim(f.substr(CONSTELLATION_AT, CONSTELLATION_BYTES));
  if (bayer.empty()) return flamsteed.empty() ? "" : flamsteed + " " + constellation;
  for (const BayerLetter& b : BAYER_LETTERS) {
    if (bayer != b.abbreviation) continue;
    std::string d = b.greek;
    if (superscript >= '0' && superscript <= '9') d += SUPERSCRIPT_DIGITS[superscript - '0'];
    return d + " " + constellation;
  }
  std::fprintf(stderr, "%s: \"%s\" is not a Bayer letter (name field \"%s\")\n", TOOL_NAME, bayer.c_str(),
               bsc_name.c_str());
  std::exit(1);
}

void write_star_names(const std::vector<BscStar>& stars, const std::string& iau_path, const std::string& out_path) {
  const IauNames iau = read_iau(iau_path);
  std::ostringstream out;
  out << "// The names of the catalog's stars, written by tools/catalog/ from data/source/bsc5.dat and\n"
         "// data/source/IAU-CSN.txt (IAU Working Group on Star Names, WGSN); do not edit.\n"
         "// Fields and order: data/star_names.h.\n"
         "#include \"data/star_names.h\"\n\n"
         "const StarName STAR_NAMES[STAR_COUNT + 1] = {\n";
  int proper = 0, bayer = 0, flamsteed = 0;
  for (size_t i = 0; i < stars.size(); i++) {
    const BscStar& s = stars[i];
    std::string name;
    if (auto by_hr = iau.by_hr.find(s.hr); by_hr != iau.by_hr.end())
      name = by_hr->second;
    else if (auto by_hd = iau.by_hd.find(s.hd); s.hd > 0 && by_hd != iau.by_hd.end())
      name = by_hd->second;
    const std::string designation = star_designation(s.name);
    if (designation.size() > size_t(STAR_DESIGNATION_MAX)) {
      std::fprintf(stderr, "%s: HR %d: designation \"%s\" longer than STAR_DESIGNATION_MAX\n", TOOL_NAME, s.hr,
                   designation.c_str());
      std::exit(1);
    }
    proper += !name.empty();
    const bool has_bayer = !designation.empty() && !std::isdigit(static_cast<unsigned char>(designation[0]));
    bayer += has_bayer;
    flamsteed += !designation.empty() && !has_bayer;
    out << "    {\"" << name << "\", \"" << designation << "\", " << s.v100 << "},  // star " << i << ": HR " << s.hr
        << "\n";
  }
  out << "    {\"" << SUN_NAME << "\", \"\", " << SUN_V_CENTI << "},  // star " << stars.size() << ": the Sun\n};\n";
  write_file(out_path, out.str());
  std::printf("Names: %d of the %zu stars have an IAU proper name (%zu names by HR in the list), %d a Bayer\n"
              "  designation, %d a Flamsteed number only, %zu neither\n\n",
              proper, stars.size(), iau.by_hr.size(), bayer, flamsteed,
              stars.size() - size_t(bayer) - size_t(flamsteed));
}
