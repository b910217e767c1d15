// A seed must give one battle with every standard library, so nothing under src/ may map random
// bits through an algorithm the library picks: its distributions, shuffle and sample.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(PortableRandom, NoStandardDistributionUnderSource) {
  const std::regex forbidden(R"(std::(ranges::)?(\w+_distribution|shuffle|random_shuffle|sample|generate_canonical)\b)");
  std::vector<std::string> hits;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VANTORRA_SOURCE_DIR) / "src")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const size_t comment = line.find("//");
      const std::string code = comment == std::string::npos ? line : line.substr(0, comment);
      if (std::regex_search(code, forbidden)) {
        hits.push_back(entry.path().string() + ":" + std::to_string(number) + ": " + line);
      }
    }
  }
  EXPECT_GT(files, 100);
  for (const std::string& hit : hits) ADD_FAILURE() << hit;
}

}  // namespace
