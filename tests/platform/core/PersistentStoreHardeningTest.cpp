#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/core/FileText.h"
#include "platform/core/PersistentStore.h"
#include "platform/core/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string nested(int depth, const std::string& inner) {
  return std::string(static_cast<size_t>(depth), '[') + inner +
         std::string(static_cast<size_t>(depth), ']');
}

// What lies in the store's place, and what the store must make of it.
struct OddFileCase {
  const char* name;
  std::function<void(const fs::path& file)> make;
  bool movedAside;
  std::function<void(vt::PersistentStore& store, const fs::path& file)> check;
};

void PrintTo(const OddFileCase& c, std::ostream* out) { *out << c.name; }

class OddStoreFile : public ::testing::TestWithParam<OddFileCase> {};

TEST_P(OddStoreFile, IsReadSafelyOrMovedAside) {
  TempDir dir;
  fs::path file = dir.path() / "prefs.json";
  GetParam().make(file);
  testing::internal::CaptureStderr();
  vt::PersistentStore store;
  ASSERT_FALSE(store.open(dir.path()));
  std::string warning = testing::internal::GetCapturedStderr();
  fs::path aside = dir.path() / "prefs.json.corrupt";
  std::error_code ec;
  EXPECT_EQ(fs::exists(fs::symlink_status(aside, ec)), GetParam().movedAside);
  if (GetParam().movedAside) {
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
    EXPECT_NE(warning.find(aside.string()), std::string::npos) << warning;
    EXPECT_FALSE(store.hasKey("stage"));
    store.setInt("stage", 2);
    vt::PersistentStore again;
    ASSERT_FALSE(again.open(dir.path()));
    EXPECT_EQ(again.getInt("stage"), 2);
  }
  GetParam().check(store, file);
}

const OddFileCase kOddFiles[] = {
    {"fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, true,
     [](vt::PersistentStore&, const fs::path&) {}},
    {"directory", [](const fs::path& f) { fs::create_directories(f / "inside"); }, true,
     [](vt::PersistentStore&, const fs::path&) {}},
    {"device_link", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, true,
     [](vt::PersistentStore&, const fs::path&) {}},
    {"oversized",
     [](const fs::path& f) {
       writeFile(f, "{\"stage\": 3, \"pad\": \"" +
                        std::string(vt::PersistentStore::kMaxFileBytes, 'x') + "\"}");
     },
     true, [](vt::PersistentStore&, const fs::path&) {}},
    {"deeply_nested_value",
     [](const fs::path& f) {
       writeFile(f, "{\"stage\": 4, \"deep\": " + nested(100000, "1") + ", \"after\": 1}");
     },
     false,
     [](vt::PersistentStore& store, const fs::path& file) {
       EXPECT_EQ(store.getInt("stage"), 4);
       EXPECT_EQ(store.getInt("after"), 1);
       EXPECT_FALSE(store.hasKey("deep"));
       store.setInt("stage", 5);
       auto size = fs::file_size(file);
       EXPECT_LT(size, 100u);
       store.setInt("stage", 6);
       EXPECT_EQ(fs::file_size(file), size) << "the file does not grow from save to save";
     }},
    {"nested_value_of_another_version",
     [](const fs::path& f) {
       writeFile(f, "{\"stage\": 1, \"extra\": " + nested(12, "{\"a\": [1, 2]}") + "}");
     },
     false,
     [](vt::PersistentStore& store, const fs::path& file) {
       std::string before = nlohmann::json::parse(readFile(file))["extra"].dump();
       store.setInt("stage", 2);
       // Kept as it was, and written compactly: the file stays about the size of the value.
       EXPECT_EQ(nlohmann::json::parse(readFile(file))["extra"].dump(), before);
       EXPECT_LT(fs::file_size(file), before.size() + 60);
     }},
    {"ints_out_of_range",
     [](const fs::path& f) {
       writeFile(f,
                 "{\"big\": 4294967296, \"low\": -2147483649, \"max\": 2147483647, \"min\": "
                 "-2147483648, \"huge\": 18446744073709551615, \"real\": 2.5}");
     },
     false,
     [](vt::PersistentStore& store, const fs::path&) {
       EXPECT_EQ(store.getInt("big", -7), -7);
       EXPECT_EQ(store.getInt("low", -7), -7);
       EXPECT_EQ(store.getInt("huge", -7), -7);
       EXPECT_EQ(store.getInt("real", -7), -7);
       EXPECT_EQ(store.getInt("max", -7), INT_MAX);
       EXPECT_EQ(store.getInt("min", -7), INT_MIN);
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, OddStoreFile, ::testing::ValuesIn(kOddFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PersistentStore, ARunValueIsReadButNeverStored) {
  TempDir dir;
  vt::PersistentStore store;
  ASSERT_FALSE(store.open(dir.path()));
  store.setString("language", "FY");
  store.setStringForRun("language", "CN");
  EXPECT_EQ(store.getString("language"), "CN");
  store.setInt("stage", 2);  // another save does not write the run value either
  EXPECT_EQ(nlohmann::json::parse(readFile(dir.path() / "prefs.json"))["language"], "FY");
  store.setString("language", "DU");  // a choice made during the run is stored as usual
  EXPECT_EQ(store.getString("language"), "DU");
  vt::PersistentStore again;
  ASSERT_FALSE(again.open(dir.path()));
  EXPECT_EQ(again.getString("language"), "DU");
}

TEST(PersistentStore, BrokenUtf8IsSavedReadably) {
  TempDir dir;
  vt::PersistentStore store;
  ASSERT_FALSE(store.open(dir.path()));
  store.setString("name", "ok\xff\xfe");
  store.setInt("stage", 3);
  vt::PersistentStore again;
  ASSERT_FALSE(again.open(dir.path()));
  EXPECT_EQ(again.getInt("stage"), 3);
  EXPECT_TRUE(again.hasKey("name"));
}

TEST(PersistentStore, TemporariesOfSavesThatDiedAreRemovedAndLiveOnesKept) {
  TempDir dir;
  fs::path stale = dir.path() / "prefs.json.4242-0.tmp";
  fs::path live = dir.path() / "prefs.json.4343-0.tmp";
  fs::path other = dir.path() / "notes.tmp";
  for (const fs::path& path : {stale, live, other}) writeFile(path, "{\"stage\": 1");
  for (const fs::path& path : {stale, other}) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(2));
  }
  vt::PersistentStore store;
  ASSERT_FALSE(store.open(dir.path()));
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(live)) << "another process may be about to rename it";
  EXPECT_TRUE(fs::exists(other)) << "not the store's";
}

// Runs `body` in a child process that cannot write `dir` (as root: as user nobody) and
// returns its exit code and what it printed on stderr; 77 when no such child can be made.
std::pair<int, std::string> inReadOnlyChild(const fs::path& dir, const std::function<int()>& body) {
  bool root = ::getuid() == 0;
  if (!root) fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {77, ""};
  pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    ::dup2(pipeFds[1], STDERR_FILENO);
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(77);
    ::_exit(body());
  }
  ::close(pipeFds[1]);
  std::string printed;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, n);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!root) fs::permissions(dir, fs::perms::owner_all);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 99, printed};
}

TEST(PersistentStore, AReadOnlyDirectoryIsReadWithSavesOffAndOneWarning) {
  TempDir dir;
  fs::path data = dir.path() / "data";
  {
    vt::PersistentStore store;
    ASSERT_FALSE(store.open(data));
    store.setInt("stage", 6);
  }
  std::string before = readFile(data / "prefs.json");
  auto [code, printed] = inReadOnlyChild(data, [&] {
    vt::PersistentStore store;
    if (store.open(data)) return 1;
    if (store.getInt("stage") != 6) return 2;
    if (store.savesEnabled()) return 3;
    store.setInt("stage", 7);
    return store.getInt("stage") == 7 ? 0 : 4;  // the run goes on with the new value in memory
  });
  if (code == 77) GTEST_SKIP() << "cannot make a process that lacks write access";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
  EXPECT_NE(printed.find("will not be saved"), std::string::npos) << printed;
  EXPECT_EQ(readFile(data / "prefs.json"), before);
}

// Seconds each writer saves for; VANTORRA_STORE_SOAK_SECONDS makes it a longer manual soak.
double soakSeconds() {
  const char* text = std::getenv("VANTORRA_STORE_SOAK_SECONDS");
  return text && *text ? std::atof(text) : 1.5;
}

TEST(PersistentStoreConcurrency, TwoProcessesSavingNeverLeaveAReaderAPartialFile) {
  TempDir dir;
  {
    vt::PersistentStore first;
    ASSERT_FALSE(first.open(dir.path()));
    first.setInt("stage", 0);
  }
  using Clock = std::chrono::steady_clock;
  auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(soakSeconds()));
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    if (writers[w] == 0) {
      vt::PersistentStore store;
      if (store.open(dir.path())) ::_exit(1);
      for (int i = 0; Clock::now() < until; ++i) {
        store.setInt("stage", i);
        // Sizes that change from save to save make a torn file show.
        store.setString("note", std::string(static_cast<size_t>((i * 37 + w * 500) % 3000), 'n'));
      }
      ::_exit(0);
    }
    ASSERT_GT(writers[w], 0);
  }
  int reads = 0;
  int unparsable = 0;
  int missing = 0;
  while (Clock::now() < until) {
    std::ifstream in(dir.path() / "prefs.json", std::ios::binary);
    if (!in) {
      ++missing;
      continue;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) ++unparsable;
    ++reads;
    // A store opened meanwhile must read a whole file too, never move one aside.
    if (reads % 16 == 0) {
      vt::PersistentStore reader;
      testing::internal::CaptureStderr();
      EXPECT_FALSE(reader.open(dir.path()));
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
  }
  for (pid_t writer : writers) {
    int status = 0;
    ::waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_GT(reads, 50);
  EXPECT_EQ(unparsable, 0);
  EXPECT_EQ(missing, 0);
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename(), "prefs.json") << "left behind: " << entry.path();
  }
}

}  // namespace
