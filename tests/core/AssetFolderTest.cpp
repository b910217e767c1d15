// Where the game looks for its data: VANTORRA_ASSETS alone when set, else beside the executable,
// then ../share/vantorra, then the build's folder; the first that holds lang/ wins.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/AssetFolder.h"
#include "platform/core/ExecutablePath.h"
#include "platform/core/TempDir.h"

namespace fs = std::filesystem;

namespace {

using Origin = AssetFolder::Origin;

// The places of one layout: an installed game (prefix/bin, prefix/share/vantorra), a source
// tree's assets and a folder named by the variable. A case says which of them hold lang/.
struct LookupCase {
  const char* name;
  bool environmentSet;
  bool environmentHas, besideHas, shareHas, buildHas;
  bool executableKnown, buildNamed;
  Origin expected;
  size_t placesLooked;
};

void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

class AssetFolderLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(AssetFolderLookup, TakesTheFirstPlaceThatHoldsTheTranslations) {
  const LookupCase& c = GetParam();
  TempDir dir;
  const fs::path environment = dir.path() / "chosen";
  const fs::path bin = dir.path() / "prefix" / "bin";
  const fs::path share = dir.path() / "prefix" / "share" / "vantorra";
  const fs::path build = dir.path() / "source" / "assets";
  for (const fs::path& folder : {environment, bin, share, build}) fs::create_directories(folder);
  if (c.environmentHas) fs::create_directories(environment / "lang");
  if (c.besideHas) fs::create_directories(bin / "lang");
  if (c.shareHas) fs::create_directories(share / "lang");
  if (c.buildHas) fs::create_directories(build / "lang");

  const std::string variable = environment.string();
  AssetFolder found = AssetFolder::find(c.environmentSet ? variable.c_str() : nullptr,
                                        c.executableKnown ? bin : fs::path(),
                                        c.buildNamed ? build : fs::path());
  EXPECT_EQ(found.origin, c.expected) << AssetFolder::originName(found.origin);
  EXPECT_EQ(found.searched.size(), c.placesLooked) << found.searchedText();
  const fs::path expectedPath = [&] {
    switch (c.expected) {
      case Origin::Environment: return environment;
      case Origin::BesideExecutable: return bin;
      case Origin::Installed: return share;
      case Origin::Build: return build;
      case Origin::None: break;
    }
    return fs::path();
  }();
  EXPECT_EQ(found.path, expectedPath);
  // Whatever was found was looked at last.
  if (c.expected != Origin::None) {
    EXPECT_EQ(found.searched.back(), expectedPath);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, AssetFolderLookup,
    ::testing::Values(
        LookupCase{"VariableWinsOverEverything", true, true, true, true, true, true, true,
                   Origin::Environment, 1},
        LookupCase{"VariableWithoutLangIsNotReplaced", true, false, true, true, true, true, true,
                   Origin::None, 1},
        LookupCase{"BesideTheExecutableFirst", false, false, true, true, true, true, true,
                   Origin::BesideExecutable, 1},
        LookupCase{"ThenTheInstalledShare", false, false, false, true, true, true, true,
                   Origin::Installed, 2},
        LookupCase{"ThenTheBuildsFolder", false, false, false, false, true, true, true,
                   Origin::Build, 3},
        LookupCase{"UnknownExecutableGoesToTheBuildsFolder", false, false, true, true, true,
                   false, true, Origin::Build, 1},
        LookupCase{"NothingAnywhere", false, false, false, false, false, true, true, Origin::None,
                   3},
        LookupCase{"ABuildThatNamesNoFolder", false, false, false, false, true, true, false,
                   Origin::None, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetFolder, AnEmptyVariableCountsAsUnsetAndTheMessageNamesEveryPlace) {
  TempDir dir;
  const fs::path bin = dir.path() / "bin";
  fs::create_directories(bin);
  AssetFolder found = AssetFolder::find("", bin, dir.path() / "assets");
  EXPECT_EQ(found.origin, Origin::None);
  const std::string text = found.searchedText();
  EXPECT_NE(text.find(bin.string()), std::string::npos) << text;
  EXPECT_NE(text.find((dir.path() / "share" / "vantorra").string()), std::string::npos)
      << "../share/vantorra, resolved: " << text;
  EXPECT_NE(text.find((dir.path() / "assets").string()), std::string::npos) << text;
}

TEST(AssetFolder, TheExecutableDirectoryIsTheTestProgramsOwn) {
  const fs::path directory = vt::executableDirectory();
  ASSERT_FALSE(directory.empty());
  EXPECT_TRUE(fs::exists(directory / "vantorra_tests")) << directory;
}

}  // namespace
