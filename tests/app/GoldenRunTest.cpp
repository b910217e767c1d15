// One battle per seed on every compiler, standard library and CPU: the digest of a 60 s Stage1
// report (without frame times) is pinned, and so is every build's. A deliberate change to the
// battle changes it; the failure prints the new digest and the report to compare.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>

#include "app/HeadlessRun.h"
#include "platform/core/TempDir.h"

namespace {

// FNV-1a, 64 bits: short, and the same on every platform.
std::string digest(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  std::ostringstream out;
  out << std::hex << std::setw(16) << std::setfill('0') << hash;
  return out.str();
}

TEST(GoldenRun, Stage1SixtySecondsOfSeedOneHasThePinnedDigest) {
  TempDir dir;
  RunOptions options;
  options.lang = "EN";
  options.headless = true;
  options.scene = "Stage1";
  options.seconds = 60.0;
  options.seed = 1;
  options.autoDismiss = true;
  options.omitFrameMs = true;
  options.dataDir = (dir.path() / "data").string();
  options.report = (dir.path() / "report.json").string();
  ASSERT_EQ(runHeadless(options), 0);
  std::ifstream in(options.report, std::ios::binary);
  const std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(digest(report), "f2543ac8de8cf30c")
      << "if the battle changed on purpose, pin the new digest; if only one build differs, look "
         "for a draw or a float operation that depends on the compiler. The report:\n"
      << report;
}

}  // namespace
