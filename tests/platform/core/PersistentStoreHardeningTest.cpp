#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <climits>
#include <csignal>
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
    // Numbers the JSON reader refuses cost only their own value, never the other keys.
    {"number_beyond_double",
     [](const fs::path& f) {
       writeFile(f,
                 "{\"stage\": 3, \"far\": 1e400, \"low\": -1e400, \"list\": [1, 1E+999], "
                 "\"digits\": " +
                     std::string(400, '9') +
                     ", \"text\": \"1e400\", \"1e400\": 2, "
                     "\"big\": 1e308, \"tiny\": 1e-400, \"quote\\\"1e400\": 4}");
     },
     false,
     [](vt::PersistentStore& store, const fs::path& file) {
       EXPECT_EQ(store.getInt("stage"), 3);
       EXPECT_TRUE(store.values()["far"].is_null());
       EXPECT_TRUE(store.values()["low"].is_null());
       EXPECT_TRUE(store.values()["digits"].is_null());
       EXPECT_EQ(store.values()["list"], nlohmann::json::parse("[1, null]"));
       EXPECT_EQ(store.getString("text"), "1e400");
       EXPECT_EQ(store.getInt("1e400"), 2);
       EXPECT_EQ(store.getInt("quote\"1e400"), 4);
       EXPECT_EQ(store.values()["big"].get<double>(), 1e308);
       EXPECT_EQ(store.values()["tiny"].get<double>(), 0.0);
       store.setInt("stage", 4);
       vt::PersistentStore again;
       ASSERT_FALSE(again.open(file.parent_path()));
       EXPECT_EQ(again.getInt("stage"), 4);
       EXPECT_EQ(again.getInt("1e400"), 2);
     }},
    {"number_beyond_double_neighbours",
     [](const fs::path& f) {
       writeFile(f, "{\"stage\": 5, \"max\": 1.7976931348623157e308, \"e\": 1e-5, \"neg\": -0}");
     },
     false,
     [](vt::PersistentStore& store, const fs::path&) {
       EXPECT_EQ(store.getInt("stage"), 5);
       EXPECT_EQ(store.values()["max"].get<double>(), 1.7976931348623157e308);
       EXPECT_EQ(store.values()["e"].get<double>(), 1e-5);
       EXPECT_EQ(store.getInt("neg", 9), 0);
     }},
    // A string the JSON reader refuses costs only its own value (or its own key), never the
    // other keys.
    {"unreadable_strings",
     [](const fs::path& f) {
       writeFile(f, std::string("{\"stage\": 3, \"name\": \"ok\xff\xfe\", \"raw\": \"a\x01" "b\", "
                                "\"escape\": \"\\q\", \"half\": \"\\uD800\", "
                                "\"bad\xc0key\": 7, \"list\": [\"x\", \"\xe2\x82\"], "
                                "\"language\": \"FY\", \"fine\": \"\xe4\xb8\xad\\n\"}"));
     },
     false,
     [](vt::PersistentStore& store, const fs::path& file) {
       EXPECT_EQ(store.getInt("stage"), 3);
       EXPECT_EQ(store.getString("language"), "FY");
       EXPECT_EQ(store.getString("fine"), "\xe4\xb8\xad\n");
       for (const char* key : {"name", "raw", "escape", "half"}) {
         EXPECT_EQ(store.getString(key, "fallback"), "fallback") << key;
       }
       EXPECT_EQ(store.values()["list"], nlohmann::json::parse("[\"x\", null]"));
       EXPECT_EQ(store.values().size(), 8u) << store.values().dump();
       store.setInt("stage", 4);
       vt::PersistentStore again;
       ASSERT_FALSE(again.open(file.parent_path()));
       EXPECT_EQ(again.getInt("stage"), 4);
       EXPECT_EQ(again.getString("language"), "FY");
     }},
    // Broken JSON around a far number is still broken: moved aside as before.
    {"number_beyond_double_in_broken_json",
     [](const fs::path& f) { writeFile(f, "{\"stage\": 1e400, "); }, true,
     [](vt::PersistentStore&, const fs::path&) {}},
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

// Runs `body` in a child process and returns its exit code and what it printed on stderr;
// 77 when no child can be made.
std::pair<int, std::string> inChild(const std::function<int()>& body) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {77, ""};
  pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    ::dup2(pipeFds[1], STDERR_FILENO);
    ::_exit(body());
  }
  ::close(pipeFds[1]);
  std::string printed;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, n);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 99, printed};
}

// Runs `body` in a child process that cannot write `dir` (as root: as user nobody).
std::pair<int, std::string> inReadOnlyChild(const fs::path& dir, const std::function<int()>& body) {
  bool root = ::getuid() == 0;
  if (!root) fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  auto result = inChild([&] {
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 77;
    return body();
  });
  if (!root) fs::permissions(dir, fs::perms::owner_all);
  return result;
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
    if (store.getInt("stage") != 7) return 4;  // the run goes on with the new value in memory
    // What is on disk, and how many sets did not reach it.
    if (store.savedValues()["stage"] != 6 || store.savesFailed() != 1) return 5;
    return 0;
  });
  if (code == 77) GTEST_SKIP() << "cannot make a process that lacks write access";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
  EXPECT_NE(printed.find("will not be saved"), std::string::npos) << printed;
  EXPECT_EQ(readFile(data / "prefs.json"), before);
}

// Saves that fail for want of room: the change holds in memory, the file and savedValues() keep
// what is on disk, each failure counts, one line per key and reason, and the next save that
// succeeds writes every change that was kept.
TEST(PersistentStore, FailedSavesCountLogOncePerKeyAndAreRetried) {
  TempDir dir;
  {
    vt::PersistentStore store;
    ASSERT_FALSE(store.open(dir.path()));
    store.setInt("stage", 2);
  }
  std::string before = readFile(dir.path() / "prefs.json");
  auto [code, printed] = inChild([&] {
    vt::PersistentStore store;
    if (store.open(dir.path())) return 1;
    // A file size limit stands in for a full disk: only the file as it is fits.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    rlimit small = limit;
    small.rlim_cur = before.size();
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return 77;
    for (int i = 0; i < 500; ++i) store.setInt("volume", i);  // a slider being dragged
    store.setString("language", std::string(100, 'D'));
    if (store.getInt("volume") != 499 || store.savesFailed() != 501) return 2;
    if (store.savedValues().contains("volume") || store.savedValues()["stage"] != 2) return 3;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    store.setInt("stage", 3);
    vt::PersistentStore reader;
    if (reader.open(dir.path()) || reader.getInt("volume") != 499 ||
        reader.getString("language") != std::string(100, 'D') || reader.getInt("stage") != 3) {
      return 4;
    }
    if (store.savedValues() != reader.values() || store.savesFailed() != 501) return 5;
    // Failing again after a success is a change of state: told again.
    ::setrlimit(RLIMIT_FSIZE, &small);
    store.setInt("volume", 1);
    store.setInt("volume", 2);
    return store.savesFailed() == 503 ? 0 : 6;
  });
  if (code == 77) GTEST_SKIP() << "cannot limit the file size";
  EXPECT_EQ(code, 0) << printed;
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 3) << printed;
  // A structured binding cannot be captured before C++20's fix (clang 14): bind it by name.
  auto count = [&text = printed](const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("key 'volume'"), 2u) << printed;
  EXPECT_EQ(count("key 'language'"), 1u) << printed;
  EXPECT_EQ(readFile(dir.path() / "prefs.json").find("\"volume\": 2"), std::string::npos);
  EXPECT_NE(before, readFile(dir.path() / "prefs.json"));
}

// Two child processes, writer 0 and writer 1, each running `body` on a store of its own opened
// on `dir`; its result is the child's exit code.
std::array<pid_t, 2> startWriters(const fs::path& dir,
                                  const std::function<int(vt::PersistentStore&, int)>& body) {
  std::array<pid_t, 2> writers{};
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    if (writers[w] == 0) {
      vt::PersistentStore store;
      ::_exit(store.open(dir) ? 1 : body(store, w));
    }
    EXPECT_GT(writers[w], 0);
  }
  return writers;
}

void expectWritersSucceed(const std::array<pid_t, 2>& writers) {
  for (pid_t writer : writers) {
    int status = 0;
    ::waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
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
  std::array<pid_t, 2> writers = startWriters(dir.path(), [&](vt::PersistentStore& store, int w) {
    for (int i = 0; Clock::now() < until; ++i) {
      store.setInt("stage", i);
      // Sizes that change from save to save make a torn file show.
      store.setString("note", std::string(static_cast<size_t>((i * 37 + w * 500) % 3000), 'n'));
    }
    return 0;
  });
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
  expectWritersSucceed(writers);
  EXPECT_GT(reads, 50);
  EXPECT_EQ(unparsable, 0);
  EXPECT_EQ(missing, 0);
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "prefs.json" || name == "prefs.json.lock") << "left behind: " << name;
  }
}

// Two processes on one data directory, each changing keys of its own 1,000 times: every save
// is applied to what the other one saved, so no key is lost.
TEST(PersistentStoreConcurrency, TwoProcessesChangingDifferentKeysLoseNone) {
  TempDir dir;
  constexpr int kChanges = 1000;
  expectWritersSucceed(startWriters(dir.path(), [&](vt::PersistentStore& store, int w) {
    std::string own = "w" + std::to_string(w) + "-";
    for (int i = 0; i < kChanges; ++i) {
      // A key of its own each time, and one that changes on every tenth save.
      store.setInt(own + std::to_string(i), i);
      if (i % 10 == 9) store.setInt(own + "last", i);
    }
    return store.savesFailed() == 0 ? 0 : 2;
  }));
  vt::PersistentStore reader;
  ASSERT_FALSE(reader.open(dir.path()));
  int lost = 0;
  for (int w = 0; w < 2; ++w) {
    std::string own = "w" + std::to_string(w) + "-";
    for (int i = 0; i < kChanges; ++i) lost += reader.getInt(own + std::to_string(i), -1) != i;
    EXPECT_EQ(reader.getInt(own + "last", -1), kChanges - 1);
  }
  EXPECT_EQ(lost, 0);
}

}  // namespace
