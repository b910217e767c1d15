// A seed must give one battle with every standard library, so nothing under src/ may map random
// bits through an algorithm the library picks: its distributions, shuffle and sample.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Whether `code` names std::(ranges::)?NAME where NAME is a distribution, shuffle,
// random_shuffle, sample or generate_canonical. Read by hand: std::regex trips a false
// maybe-uninitialized warning under GCC 12 with the sanitizers.
bool namesLibraryRandomness(std::string_view code) {
  for (size_t at = code.find("std::"); at != std::string_view::npos;
       at = code.find("std::", at + 1)) {
    std::string_view rest = code.substr(at + 5);
    if (rest.starts_with("ranges::")) rest.remove_prefix(8);
    size_t length = 0;
    while (length < rest.size() &&
           (std::isalnum(static_cast<unsigned char>(rest[length])) || rest[length] == '_')) {
      ++length;
    }
    std::string_view name = rest.substr(0, length);
    if ((name.size() > 13 && name.ends_with("_distribution")) || name == "shuffle" ||
        name == "random_shuffle" || name == "sample" || name == "generate_canonical") {
      return true;
    }
  }
  return false;
}

TEST(PortableRandom, TheCheckFindsWhatItLooksFor) {
  EXPECT_TRUE(namesLibraryRandomness("std::uniform_int_distribution<int> d;"));
  EXPECT_TRUE(namesLibraryRandomness("std::ranges::shuffle(v, g);"));
  EXPECT_TRUE(namesLibraryRandomness("x = std::generate_canonical<float, 24>(g);"));
  EXPECT_FALSE(namesLibraryRandomness("std::shuffled(v); std::samples; std::sort(v);"));
  EXPECT_FALSE(namesLibraryRandomness("std::_distribution"));
}

TEST(PortableRandom, NoStandardDistributionUnderSource) {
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
      if (namesLibraryRandomness(code)) {
        hits.push_back(entry.path().string() + ":" + std::to_string(number) + ": " + line);
      }
    }
  }
  EXPECT_GT(files, 100);
  for (const std::string& hit : hits) ADD_FAILURE() << hit;
}

}  // namespace
