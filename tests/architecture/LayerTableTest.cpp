// Every #include under src/ must be an edge that the layer table in docs/ARCHITECTURE.md allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = VANTORRA_SOURCE_DIR;

using LayerTable = std::map<std::string, std::set<std::string>>;

// Strips spaces and tabs from both ends, and returns "" for a blank string, so a blank table cell
// reads as empty. For " core " a is 1 and b is 4, so the length b - a + 1 is 4 and gives "core".
std::string trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// Rows "| folder | a, b, c |" after the heading "### Layer table".
LayerTable readLayerTable(const fs::path& doc) {
  std::ifstream in(doc);
  LayerTable table;
  bool inSection = false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("### ", 0) == 0 || line.rfind("## ", 0) == 0) {
      // Either heading level closes the section, so a table under the next heading cannot add
      // rows. The match is exact: further text on the heading line leaves the section closed.
      inSection = line == "### Layer table";
      continue;
    }
    if (!inSection || line.rfind("|", 0) != 0) continue;
    std::vector<std::string> cells;
    // Dropping the leading bar puts the folder in cells[0]; otherwise an empty cell would come
    // first. "| core | core, platform |" splits into "core" and "core, platform", and the closing
    // bar adds no third cell.
    std::stringstream row(line.substr(1));
    std::string cell;
    while (std::getline(row, cell, '|')) cells.push_back(trim(cell));
    if (cells.size() < 2 || cells[0] == "folder" || cells[0].rfind("---", 0) == 0) continue;
    std::set<std::string> allowed;
    std::stringstream list(cells[1]);
    std::string name;
    while (std::getline(list, name, ',')) allowed.insert(trim(name));
    // A folder listed twice keeps its last row, since the assignment replaces the earlier set.
    table[cells[0]] = allowed;
  }
  return table;
}

struct Include {
  std::string file;
  int line = 0;
  std::string target;  // first folder of a quoted include, or "SDL"
};

// The folder a line's #include names: the first folder of a quoted path, "SDL" for an SDL
// header, "" for anything else.
std::string includedFolder(const std::string& line) {
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return "";
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return "";
  at = line.find_first_not_of(" \t", at + 7);
  if (at == std::string::npos) return "";
  if (line.compare(at, 4, "<SDL") == 0) return "SDL";
  if (line[at] != '"') return "";
  const size_t slash = line.find('/', at + 1);
  const size_t close = line.find('"', at + 1);
  // The slash must lie inside the quotes: one in a trailing comment after "Local.h" comes behind
  // the closing quote, so the line names no folder. For "core/x.h" the text between the opening
  // quote and the slash is "core".
  if (slash == std::string::npos || close == std::string::npos || slash > close) return "";
  return line.substr(at + 1, slash - at - 1);
}

// The layer-relevant includes of one source file.
std::vector<Include> includesOf(const fs::path& file) {
  std::vector<Include> out;
  std::ifstream in(file);
  std::string line;
  int number = 0;
  const std::string where = fs::relative(file, kSource).string();
  while (std::getline(in, line)) {
    ++number;
    std::string folder = includedFolder(line);
    if (!folder.empty()) out.push_back({where, number, std::move(folder)});
  }
  return out;
}

// The violations of `table` among the files under `root` (a folder per layer).
std::vector<std::string> violations(const fs::path& root, const LayerTable& table) {
  std::vector<std::string> out;
  for (const auto& layer : fs::directory_iterator(root)) {
    if (!layer.is_directory()) continue;
    const std::string folder = layer.path().filename().string();
    auto row = table.find(folder);
    // A folder without a row is reported once and its files are not read, as there is nothing to
    // check them against.
    if (row == table.end()) {
      out.push_back("src/" + folder + " has no row in the layer table");
      continue;
    }
    // Files in nested folders are held to the row of the top folder, so low/deep/A.cpp answers to
    // "low".
    for (const auto& entry : fs::recursive_directory_iterator(layer.path())) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      for (const Include& inc : includesOf(entry.path())) {
        // A layer's own folder gets no exception here; its row has to list it, which the first
        // test below checks.
        if (!row->second.count(inc.target)) {
          out.push_back(inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target +
                        "/, which the row of " + folder + " does not allow");
        }
      }
    }
  }
  return out;
}

}  // namespace

TEST(LayerTable, TheDocumentNamesEveryLayerBottomToTop) {
  const LayerTable table = readLayerTable(kSource / "docs" / "ARCHITECTURE.md");
  for (const char* folder : {"platform", "core", "body", "pathogens", "immune", "control",
                             "medicine", "frontend", "stage", "content", "demos", "app"}) {
    ASSERT_TRUE(table.count(folder)) << folder;
    EXPECT_TRUE(table.at(folder).count(folder)) << folder << " may include itself";
  }
  // The engine knows nothing of the game; the game rules never see SDL or the content.
  EXPECT_EQ(table.at("platform"), (std::set<std::string>{"platform", "SDL"}));
  for (const char* rules :
       {"core", "body", "pathogens", "immune", "control", "medicine", "frontend", "stage"}) {
    EXPECT_FALSE(table.at(rules).count("SDL")) << rules;
    EXPECT_FALSE(table.at(rules).count("content")) << rules;
    EXPECT_FALSE(table.at(rules).count("app")) << rules;
  }
  EXPECT_FALSE(table.at("content").count("app"));
  EXPECT_FALSE(table.at("content").count("demos"));
}

TEST(LayerTable, EveryIncludeUnderSrcIsAnAllowedEdge) {
  const LayerTable table = readLayerTable(kSource / "docs" / "ARCHITECTURE.md");
  // A renamed heading or missing document gives an empty table; stopping here shows that cause
  // instead of one violation per folder.
  ASSERT_FALSE(table.empty());
  const std::vector<std::string> found = violations(kSource / "src", table);
  std::string all;
  for (const std::string& v : found) all += "\n  " + v;
  EXPECT_TRUE(found.empty()) << found.size() << " forbidden include(s):" << all;
}

TEST(LayerTable, IncludeLinesAreReadAsTheirFolder) {
  // The last two rows hold an include that is not a directive: the first character after blanks is
  // not a hash, so the answer is empty.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"#include \"core/Globaldatas.h\"", "core"},
      {"  #  include \"body/ChannelController.h\" // why", "body"},
      {"#include <SDL.h>", "SDL"},
      {"#include <SDL_ttf.h>", "SDL"},
      {"#include <vector>", ""},
      {"#include \"Local.h\"", ""},
      {"// #include \"app/RunOptions.h\"", ""},
      {"std::string s = \"#include \\\"app/x.h\\\"\";", ""},
  };
  for (const auto& [line, folder] : cases) EXPECT_EQ(includedFolder(line), folder) << line;
}

TEST(LayerTable, AForbiddenEdgeIsCaught) {
  // A tree of two layers where the lower one reaches up, and a folder without a row.
  const fs::path root = fs::temp_directory_path() / "vantorra-layer-test";
  // Files left by an interrupted run would add to the count of violations.
  fs::remove_all(root);
  fs::create_directories(root / "low" / "deep");
  fs::create_directories(root / "high");
  fs::create_directories(root / "stray");
  std::ofstream(root / "low" / "deep" / "A.cpp") << "#include \"low/B.h\"\n#include \"high/C.h\"\n";
  std::ofstream(root / "low" / "B.h") << "#include <SDL.h>\n#include <vector>\n";
  std::ofstream(root / "high" / "C.h") << "#include \"low/B.h\"\n";
  // Of the two includes in A.cpp, high/ breaks the row of low, and B.h adds SDL; the vector header
  // maps to no folder and C.h may reach down to low. With stray that makes three.
  const LayerTable table{{"low", {"low"}}, {"high", {"high", "low"}}};
  std::vector<std::string> found = violations(root, table);
  // The messages are already plain strings, so the tree can go before the first assertion that may
  // leave the test.
  fs::remove_all(root);
  ASSERT_EQ(found.size(), 3u);
  for (const char* expected : {"includes high/, which the row of low",
                               "includes SDL/, which the row of low", "src/stray has no row"}) {
    // Directory iteration has no fixed order, so matches are counted instead of compared by
    // position.
    EXPECT_EQ(
        std::count_if(found.begin(), found.end(),
                      [&](const std::string& v) { return v.find(expected) != std::string::npos; }),
        1)
        << expected;
  }
}
