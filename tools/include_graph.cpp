// orb_include_graph: the program's include graph checked against its layers.
//
//   orb_include_graph SOURCE_DIR
//   orb_include_graph --tree DIR   the same for whatever of those folders DIR holds (a fixture)
//
// Reads every .cpp and .h under the program's folders (control, ui, draw, sky, data,
// platform and its hosts) and the tests, benchmarks and tools, takes each #include "..." as an
// edge, and prints, folder by folder, the folders each one includes, and room by room the
// rooms of the hosts (platform/host/*) each one includes. It fails (status 1), naming the
// files, when
//   - a file of a layer includes a file of a layer above it: the layers run, top to bottom,
//     control, ui, control/state (the state record the panels show), draw, sky, data,
//     platform; the hosts (platform/host and below) stand on platform alone, and no layer
//     includes a host; among the hosts' rooms (HOST_ROOMS), a file includes its own room and
//     the rooms below it only;
//   - files include each other in a circle; or
//   - units include each other in a circle. A unit is a .cpp with its header (the files of one
//     name in one folder): a.cpp that includes b.h while b.cpp includes a.h is a circle of
//     units though no file includes itself, since each half needs the other.
// No include runs up against the layers. The tests, benchmarks and tools stand outside the
// layers and may include any of them.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layers, top first. A folder's layer is the longest entry its path starts with.
struct Layer {
  const char* folder;
  int rank;  // a file may include files of a lower rank, or of its own folder's layer
};
constexpr int HOST_RANK = 0;  // the hosts: they include platform only, and nothing includes them
constexpr Layer LAYERS[] = {
    {"control", 7},
    {"ui", 6},
    // The state record and what the panels share with program control (the calendar, the
    // number texts): part of control/, below the panels that show them.
    {"control/state", 5},
    {"draw", 4},
    {"sky", 3},
    {"data", 2},
    {"platform", 1},
    {"platform/host", HOST_RANK},
};
constexpr int PLATFORM_RANK = 1;

// The hosts' rooms, bottom first: a host's file includes files of its own room or of a room
// ranked below it. The three hosts stand side by side and include none of each other.
constexpr Layer HOST_ROOMS[] = {
    {"platform/host/text", 1},      // the command line, messages, texts
    {"platform/host/files", 2},     // files written whole, PNG, GIF
    {"platform/host/pacing", 3},    // the shared core: the hosts' state, queue, player, pointer
    {"platform/host/run", 4},       // a run's start, its files and recordings, its end
    {"platform/host/headless", 5},  // the three hosts
    {"platform/host/window", 5},   {"platform/host/web", 5},
    {"platform/host", 6},  // main() of orb and the machine's calls sent to the host that runs
};
constexpr int OUTSIDE = -1;  // tests, benchmarks, tools

const char* const SCANNED[] = {"control",  "ui",    "draw",  "sky",  "data",
                               "platform", "tests", "bench", "tools"};

int rank_of(const std::string& path) {
  const Layer* best = nullptr;
  for (const Layer& l : LAYERS) {
    const std::string f = std::string(l.folder) + "/";
    if (path.compare(0, f.size(), f) == 0 &&
        (best == nullptr || f.size() > std::string(best->folder).size() + 1))
      best = &l;
  }
  return best != nullptr ? best->rank : OUTSIDE;
}

std::string folder_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The folder that names a file's layer in the listing: its layer's folder, or its own.
std::string layer_folder(const std::string& path) {
  std::string best;
  for (const Layer& l : LAYERS) {
    const std::string f = std::string(l.folder) + "/";
    if (path.compare(0, f.size(), f) == 0 && f.size() > best.size() + 1) best = l.folder;
  }
  return best.empty() ? folder_of(path) : best;
}

// A host file's room's rank; 0 for a folder that is no room (every file of the hosts stands
// in one).
int room_rank(const std::string& path) {
  for (const Layer& r : HOST_ROOMS)
    if (folder_of(path) == r.folder) return r.rank;
  return 0;
}

// Whether a file of rank from may include a file of rank to.
bool downward(int from, int to, const std::string& from_path, const std::string& to_path) {
  if (from == HOST_RANK && to == HOST_RANK) {
    const int a = room_rank(from_path), b = room_rank(to_path);
    return a != 0 && b != 0 && (folder_of(from_path) == folder_of(to_path) || b < a);
  }
  if (from == OUTSIDE || layer_folder(from_path) == layer_folder(to_path)) return true;
  if (to == OUTSIDE) return false;  // a layer never includes a test, benchmark or tool
  if (from == HOST_RANK) return to == PLATFORM_RANK || to == HOST_RANK;
  if (to == HOST_RANK) return false;
  return to < from;
}

std::map<std::string, std::vector<std::string>> graph;  // file -> the files it includes

// Depth-first search for a circle of includes; each circle found is reported once.
std::map<std::string, int> visit_state;  // 0 not seen, 1 on the path, 2 done
std::vector<std::string> path;
int circles;

void visit(const std::string& f) {
  visit_state[f] = 1;
  path.push_back(f);
  for (const std::string& g : graph[f]) {
    if (graph.count(g) == 0) continue;
    if (visit_state[g] == 1) {
      std::string circle;
      for (auto it = std::find(path.begin(), path.end(), g); it != path.end(); ++it)
        circle += *it + " -> ";
      std::fprintf(stderr, "orb_include_graph: a circle of includes: %s%s\n", circle.c_str(),
                   g.c_str());
      ++circles;
    } else if (visit_state[g] == 0) {
      visit(g);
    }
  }
  path.pop_back();
  visit_state[f] = 2;
}

// A file's unit: its path without the extension.
std::string unit_of(const std::string& path) { return path.substr(0, path.rfind('.')); }

// The units and the includes between them (unit -> unit -> the file that includes and the
// header it includes), and Tarjan's search for the groups of units that include each other.
std::map<std::string, std::map<std::string, std::string>> unit_graph;
std::map<std::string, int> unit_index, unit_low;
std::vector<std::string> unit_stack;
std::set<std::string> on_unit_stack;
int unit_counter;
int unit_circles;

void visit_unit(const std::string& u) {
  unit_index[u] = unit_low[u] = ++unit_counter;
  unit_stack.push_back(u);
  on_unit_stack.insert(u);
  for (const auto& [v, why] : unit_graph[u]) {
    if (unit_index.count(v) == 0) {
      visit_unit(v);
      unit_low[u] = std::min(unit_low[u], unit_low[v]);
    } else if (on_unit_stack.count(v) != 0) {
      unit_low[u] = std::min(unit_low[u], unit_index[v]);
    }
  }
  if (unit_low[u] != unit_index[u]) return;
  std::vector<std::string> group;
  std::string v;
  do {
    v = unit_stack.back();
    unit_stack.pop_back();
    on_unit_stack.erase(v);
    group.push_back(v);
  } while (v != u);
  if (group.size() < 2) return;
  std::sort(group.begin(), group.end());
  std::string names, edges;
  for (const std::string& g : group) {
    names += (names.empty() ? "" : ", ") + g;
    for (const auto& [to, why] : unit_graph[g])
      if (std::find(group.begin(), group.end(), to) != group.end()) edges += "\n    " + why;
  }
  std::fprintf(stderr, "orb_include_graph: a circle of units: %s%s\n", names.c_str(),
               edges.c_str());
  ++unit_circles;
}

}  // namespace

int main(int argc, char** argv) {
  const bool tree = argc == 3 && std::string(argv[1]) == "--tree";
  if (argc != 2 && !tree) {
    std::fprintf(stderr, "usage: orb_include_graph SOURCE_DIR | --tree DIR\n");
    return 2;
  }
  const fs::path top = argv[argc - 1];
  for (const char* folder : SCANNED) {
    if (!fs::is_directory(top / folder)) {
      if (tree) continue;
      std::fprintf(stderr, "orb_include_graph: no folder %s under %s\n", folder, argv[1]);
      return 2;
    }
    for (const auto& e : fs::recursive_directory_iterator(top / folder)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      const std::string rel = fs::relative(e.path(), top).generic_string();
      std::ifstream in(e.path());
      std::vector<std::string>& includes = graph[rel];
      for (std::string line; std::getline(in, line);) {
        const size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line.compare(at, 10, "#include \"") != 0) continue;
        const size_t close = line.find('"', at + 10);
        if (close != std::string::npos) includes.push_back(line.substr(at + 10, close - at - 10));
      }
    }
  }

  int against = 0;
  std::map<std::string, std::set<std::string>> folders;  // layer folder -> folders it includes
  std::map<std::string, std::set<std::string>> rooms;    // the hosts' rooms, the same way
  for (const auto& [file, includes] : graph) {
    for (const std::string& header : includes) {
      if (graph.count(header) == 0) continue;  // generated beside the build, or a system file
      if (layer_folder(header) != layer_folder(file))
        folders[layer_folder(file)].insert(layer_folder(header));
      else if (rank_of(file) == HOST_RANK && folder_of(header) != folder_of(file))
        rooms[folder_of(file)].insert(folder_of(header));
      if (downward(rank_of(file), rank_of(header), file, header)) continue;
      std::fprintf(stderr, "orb_include_graph: %s includes %s, against the layers\n", file.c_str(),
                   header.c_str());
      ++against;
    }
  }
  for (const auto& [file, includes] : graph)
    if (visit_state[file] == 0) visit(file);
  for (const auto& [file, includes] : graph) {
    unit_graph[unit_of(file)];
    for (const std::string& header : includes)
      if (graph.count(header) != 0 && unit_of(header) != unit_of(file))
        unit_graph[unit_of(file)].emplace(unit_of(header), file + " includes " + header);
  }
  for (const auto& [unit, includes] : unit_graph)
    if (unit_index.count(unit) == 0) visit_unit(unit);

  for (const auto& [folder, included] : folders) {
    std::string list;
    for (const std::string& f : included) list += " " + f;
    std::printf("%-24s ->%s\n", folder.c_str(), list.c_str());
  }
  std::printf("the hosts' rooms (platform/host):\n");
  for (const auto& [room, included] : rooms) {
    std::string list;
    for (const std::string& f : included) list += " " + f.substr(f.rfind('/') + 1);
    std::printf("  %-22s ->%s\n", room.substr(room.rfind('/') + 1).c_str(), list.c_str());
  }
  std::printf("%zu files in %zu units; %d includes against the layers, %d circles of files, "
              "%d circles of units\n",
              graph.size(), unit_graph.size(), against, circles, unit_circles);
  return against == 0 && circles == 0 && unit_circles == 0 ? 0 : 1;
}
