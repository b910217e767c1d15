/*
 * Checks a key-value store that keeps its data in prefs.json inside a directory. Each test that
 * opens a store makes its own TempDir, and most read values back through a second store on the
 * same directory, which proves they went through the file and not just memory. open() returns an
 * empty result on success and an error text otherwise, so success is written ASSERT_FALSE.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/core/FileText.h"
#include "platform/core/PersistentStore.h"
#include "platform/core/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(PersistentStore, ValuesSurviveReopening) {
  TempDir dir;
  {
    // The first store lives only in this block, so it is gone before the second one opens.
    vt::PersistentStore store;
    ASSERT_FALSE(store.open(dir.path()));
    store.setInt("stage", 3);
    store.setString("language", "FY");
    store.setString("jl-2026-12-23", "1");
    store.deleteKey("jl-2026-12-23");
  }
  vt::PersistentStore again;
  ASSERT_FALSE(again.open(dir.path()));
  EXPECT_EQ(again.getInt("stage"), 3);
  EXPECT_EQ(again.getString("language"), "FY");
  EXPECT_FALSE(again.hasKey("jl-2026-12-23"));
  EXPECT_EQ(again.getInt("missing", -1), -1);
  // A getter gives the caller's default for a value of the other type too: stage holds the number
  // 3, so it has no string, and language holds text, so reading it as a number gives 5.
  EXPECT_EQ(again.getString("stage", "fallback"), "fallback") << "wrong type reads as absent";
  EXPECT_EQ(again.getInt("language", 5), 5);
}

struct BadFileCase {
  const char* name;
  const char* content;
};

class DamagedStoreFile : public ::testing::TestWithParam<BadFileCase> {};

// The truncated case contains a readable "stage": 4, yet stage must read 0: nothing is salvaged
// from a damaged file. The store starts empty instead and must be able to save again.
TEST_P(DamagedStoreFile, IsMovedAsideAndDefaultsAreUsed) {
  TempDir dir;
  fs::path file = dir.path() / "prefs.json";
  writeFile(file, GetParam().content);
  testing::internal::CaptureStderr();
  vt::PersistentStore store;
  ASSERT_FALSE(store.open(dir.path()));
  std::string warning = testing::internal::GetCapturedStderr();

  EXPECT_EQ(store.getInt("stage", 0), 0);
  fs::path aside = dir.path() / "prefs.json.corrupt";
  ASSERT_TRUE(fs::exists(aside));
  EXPECT_EQ(readFile(aside), GetParam().content) << "the damaged file is kept, not lost";
  EXPECT_NE(warning.find(file.string()), std::string::npos);
  EXPECT_NE(warning.find(aside.string()), std::string::npos);
  EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1);

  // This store is still open when the next one reads, so the value has to be on disk once setInt
  // returns.
  store.setInt("stage", 2);
  vt::PersistentStore again;
  ASSERT_FALSE(again.open(dir.path()));
  EXPECT_EQ(again.getInt("stage"), 2);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedStoreFile,
                         ::testing::Values(BadFileCase{"garbage", "not json at all"},
                                           BadFileCase{"truncated", "{\"stage\": 4, \"lang"},
                                           BadFileCase{"not_an_object", "[1, 2, 3]"},
                                           BadFileCase{"empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PersistentStore, ASecondDamagedFileDoesNotOverwriteTheFirst) {
  TempDir dir;
  for (const char* text : {"one", "two"}) {
    writeFile(dir.path() / "prefs.json", text);
    testing::internal::CaptureStderr();
    vt::PersistentStore store;
    ASSERT_FALSE(store.open(dir.path()));
    // Ends this round's capture. gtest allows one stderr capture at a time, so the next round
    // could not start its own without it.
    testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(readFile(dir.path() / "prefs.json.corrupt"), "one");
  EXPECT_EQ(readFile(dir.path() / "prefs.json.corrupt1"), "two");
}

TEST(PersistentStore, AnInterruptedWriteLeavesTheOldFileReadable) {
  TempDir dir;
  vt::PersistentStore store;
  ASSERT_FALSE(store.open(dir.path()));
  store.setInt("stage", 5);
  // A crash half-way through the next save leaves only a partial temporary file.
  writeFile(dir.path() / "prefs.json.tmp", "{\"stage\": 6, \"langu");
  vt::PersistentStore afterCrash;
  ASSERT_FALSE(afterCrash.open(dir.path()));
  EXPECT_EQ(afterCrash.getInt("stage"), 5);

  // A save that cannot complete (the document is over the size limit) keeps the old file
  // intact and leaves no temporary file behind.
  fs::remove(dir.path() / "prefs.json.tmp");
  testing::internal::CaptureStderr();
  // The value alone is as long as the limit, so the key and JSON punctuation around it push the
  // document over.
  afterCrash.setString("huge", std::string(vt::PersistentStore::kMaxFileBytes, 'x'));
  EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
  vt::PersistentStore reread;
  ASSERT_FALSE(reread.open(dir.path()));
  EXPECT_EQ(reread.getInt("stage"), 5);
  EXPECT_FALSE(reread.hasKey("huge"));
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "prefs.json" || name == "prefs.json.lock") << "left behind: " << name;
  }
}

TEST(PersistentStore, TheSavedListenerHearsEachSaveThatReachedTheFile) {
  TempDir dir;
  vt::PersistentStore store;
  ASSERT_FALSE(store.open(dir.path()));
  std::vector<int> stagesOnDisk;
  // The listener reads through a store of its own, so the list records what the file held at each
  // call and shows that the write is finished before it is announced.
  store.setSavedListener([&] {
    vt::PersistentStore reader;
    ASSERT_FALSE(reader.open(dir.path()));
    stagesOnDisk.push_back(reader.getInt("stage", -1));
  });
  store.setInt("stage", 1);
  store.setInt("stage", 2);
  // A save that fails (over the size limit) is not announced.
  testing::internal::CaptureStderr();
  store.setString("huge", std::string(vt::PersistentStore::kMaxFileBytes, 'x'));
  testing::internal::GetCapturedStderr();
  // Nor is a value kept for the run only, which writes nothing.
  store.setStringForRun("language", "DU");
  // Removing the oversized value brings the document back under the limit, so this save succeeds
  // and adds the third entry, with stage still 2.
  store.deleteKey("huge");
  EXPECT_EQ(stagesOnDisk, (std::vector<int>{1, 2, 2}));

  // In memory only there is no file, so nothing is announced.
  vt::PersistentStore memory;
  int calls = 0;
  memory.setSavedListener([&] { ++calls; });
  memory.setInt("stage", 4);
  EXPECT_EQ(calls, 0);
}

TEST(PersistentStore, UnusableDirectoryIsAnError) {
  TempDir dir;
  fs::path file = dir.path() / "plain-file";
  writeFile(file, "x");
  vt::PersistentStore store;
  auto error = store.open(file);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find(file.string()), std::string::npos);
  store.setInt("stage", 1);  // still usable in memory
  EXPECT_EQ(store.getInt("stage"), 1);
}

TEST(PersistentStore, DataDirectoryRule) {
  EXPECT_EQ(vt::resolveDataDirectory("/given"), fs::path("/given"));
  const char* previous = std::getenv("VANTORRA_HOME");
  // Copied because setenv may invalidate the pointer getenv returned. Later, previous only tells
  // whether the variable was set, so one that was unset stays unset.
  std::string saved = previous ? previous : "";
  setenv("VANTORRA_HOME", "/from-env", 1);
  EXPECT_EQ(vt::resolveDataDirectory(""), fs::path("/from-env"));
  EXPECT_EQ(vt::resolveDataDirectory("/given"), fs::path("/given"));
  unsetenv("VANTORRA_HOME");
  EXPECT_FALSE(vt::resolveDataDirectory("").empty());
  if (previous) setenv("VANTORRA_HOME", saved.c_str(), 1);
}

}  // namespace
