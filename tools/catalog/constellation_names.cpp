// The constellation names table of the catalog generator (see
// tools/catalog/constellation_names.h).
//
// data/source/constellations.txt: one constellation a line, "abbreviation|name|genitive" in
// UTF-8; lines starting with '#' are comments. The figure source names its figures by the
// constellation's name, with its own spellings for four of them: without the diaeresis
// ("Bootes"), without the blank ("LeoMinor"), and Serpens in its two halves ("Serpens Caput",
// "Serpens Cauda"). A figure belongs to the constellation whose name, in ASCII and without
// blanks, is the figure's so written, or else to the one whose name and a blank begin the
// figure's name.
#include "tools/catalog/constellation_names.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "data/constellation_names.h"
#include "tools/catalog/bright_star_source.h"
#include "tools/catalog/write_file.h"

namespace {

constexpr char FIELD_SEPARATOR = '|';

// The letters with diacritics of the list, in UTF-8, and their ASCII letters.
struct Folded {
  const char* utf8;
  char ascii;
};
constexpr Folded FOLDED_LETTERS[] = {{"ö", 'o'}, {"Ö", 'O'}};

struct ConstellationLine {
  std::string abbreviation, name, genitive, ank_name;
};

[[noreturn]] void stop(const SourceLine& at, const char* why) {
  std::fprintf(stderr, "%s: %s line %d: %s\n", TOOL_NAME, at.path.c_str(), at.number, why);
  std::exit(1);
}

// The text with its folded letters in ASCII; "" where another byte above 7Eh or below 20h is
// left.
std::string ascii_of(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += s[i++];
      continue;
    }
    bool known = false;
    for (const Folded& f : FOLDED_LETTERS) {
      const std::string u = f.utf8;
      if (s.compare(i, u.size(), u) == 0) {
        out += f.ascii;
        i += u.size();
        known = true;
        break;
      }
    }
    if (!known) return "";
  }
  return out;
}

std::string without_blanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

std::vector<ConstellationLine> read_list(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read %s\n", TOOL_NAME, path.c_str());
    std::exit(1);
  }
  std::vector<ConstellationLine> list;
  SourceLine at;
  at.path = path;
  while (read_line(in, &at)) {
    const std::string& l = at.text;
    if (trim(l).empty() || l[0] == '#') continue;
    const size_t a = l.find(FIELD_SEPARATOR);
    const size_t b = a == std::string::npos ? a : l.find(FIELD_SEPARATOR, a + 1);
    if (b == std::string::npos || l.find(FIELD_SEPARATOR, b + 1) != std::string::npos)
      stop(at, "not three fields separated by '|'");
    ConstellationLine c{trim(l.substr(0, a)), trim(l.substr(a + 1, b - a - 1)), trim(l.substr(b + 1)), ""};
    c.ank_name = ascii_of(c.name);
    if (c.abbreviation.size() != 3 || c.name.empty() || c.genitive.empty() || c.ank_name.empty() ||
        ascii_of(c.genitive).empty() || ascii_of(c.abbreviation) != c.abbreviation)
      stop(at, "not an abbreviation of three letters, a name and a genitive in letters the tool knows");
    if (c.name.size() > size_t(CONSTELLATION_NAME_MAX) || c.genitive.size() > size_t(CONSTELLATION_NAME_MAX))
      stop(at, "a name or genitive longer than CONSTELLATION_NAME_MAX bytes");
    for (const ConstellationLine& o : list)
      if (o.abbreviation == c.abbreviation || o.name == c.name) stop(at, "a constellation listed twice");
    list.push_back(c);
  }
  if (list.size() != size_t(CONSTELLATION_COUNT)) {
    std::fprintf(stderr, "%s: %s lists %zu constellations, not %d\n", TOOL_NAME, path.c_str(), list.size(),
                 CONSTELLATION_COUNT);
    std::exit(1);
  }
  return list;
}

// The constellation of a figure named as the figure source names it, or -1: the one whose
// name is the figure's (blanks left out), else the one whose name and a blank begin it
// (Serpens of "Serpens Caput"; "Triangulum Australe" is a name of its own, not Triangulum's).
int constellation_of_figure(const std::vector<ConstellationLine>& list, const std::string& figure) {
  for (size_t i = 0; i < list.size(); i++)
    if (without_blanks(list[i].ank_name) == without_blanks(figure)) return static_cast<int>(i);
  for (size_t i = 0; i < list.size(); i++)
    if (figure.rfind(list[i].ank_name + " ", 0) == 0) return static_cast<int>(i);
  return -1;
}

}  // namespace

void write_constellation_names(const std::string& list_path, const std::vector<std::string>& figure_names,
                               const std::vector<size_t>& figure_starts, size_t words, const std::string& out_path) {
  const std::vector<ConstellationLine> list = read_list(list_path);
  std::ostringstream out;
  out << "// The 88 constellations and the figures of the line list, written by tools/catalog/ from\n"
         "// data/source/constellations.txt (IAU) and data/source/clines.dat; do not edit.\n"
         "// Fields and order: data/constellation_names.h.\n"
         "#include \"data/constellation_names.h\"\n\n"
         "const Constellation CONSTELLATIONS[CONSTELLATION_COUNT] = {\n";
  for (const ConstellationLine& c : list)
    out << "    {\"" << c.abbreviation << "\", \"" << c.name << "\", \"" << c.genitive << "\", \"" << c.ank_name
        << "\"},\n";
  out << "};\n\nconst ConstellationFigure CONSTELLATION_FIGURES[CONSTELLATION_FIGURE_COUNT] = {\n";
  std::vector<bool> drawn(list.size(), false);
  for (size_t f = 0; f < figure_names.size(); f++) {
    const int c = constellation_of_figure(list, figure_names[f]);
    if (c < 0) {
      std::fprintf(stderr, "%s: the figure \"%s\" is no constellation of %s\n", TOOL_NAME, figure_names[f].c_str(),
                   list_path.c_str());
      std::exit(1);
    }
    drawn[size_t(c)] = true;
    const size_t end = f + 1 < figure_starts.size() ? figure_starts[f + 1] - 1 : words - 1;
    out << "    {" << c << ", " << figure_starts[f] << ", " << end << "},  // " << figure_names[f] << "\n";
  }
  out << "};\n";
  write_file(out_path, out.str());
  int without = 0;
  for (bool d : drawn) without += !d;
  std::printf("Constellations: %zu, %zu figures in the line list, %d constellations without one\n\n", list.size(),
              figure_names.size(), without);
}
