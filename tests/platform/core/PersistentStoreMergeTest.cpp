// Two copies of the game on one store: a set's rule is applied again, under the lock, to what
// the other copy saved meanwhile; a lock another program holds costs a bounded wait, never a
// frozen game.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/Identifiers.h"
#include "core/Stageprogress.h"
#include "frontend/Stagerecord.h"
#include "platform/core/Engine.h"
#include "platform/core/FileText.h"
#include "platform/core/PersistentStore.h"
#include "platform/core/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Keep = vt::PersistentStore::Keep;

nlohmann::json onDisk(const TempDir& dir) {
  return nlohmann::json::parse(readFile(dir.path() / "prefs.json"));
}

TEST(PersistentStoreMerge, ARuleIsDecidedOnWhatTheOtherCopySavedMeanwhile) {
  struct Case {
    const char* name;
    Keep rule;
    const char* before;  // on disk when both copies open
    const char* other;   // what the other copy saves afterwards
    int mine;            // what this copy sets last
    const char* kept;
  };
  const Case cases[] = {
      {"higher_stays", Keep::Highest, "1", "3", 2, "3"},
      {"mine_higher", Keep::Highest, "1", "2", 4, "4"},
      {"higher_as_text", Keep::Highest, "1", "\"9\"", 2, "\"9\""},
      {"higher_over_not_a_number", Keep::Highest, "1", "\"x\"", 2, "2"},
      {"faster_stays", Keep::LowestPositive, "40000", "20000", 30517, "20000"},
      {"mine_faster", Keep::LowestPositive, "40000", "35000", 30517, "30517"},
      {"zero_is_no_time", Keep::LowestPositive, "40000", "0", 30517, "30517"},
      {"given_replaces", Keep::Given, "1", "3", 2, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    writeFile(dir.path() / "prefs.json", std::string("{\"k\": ") + c.before + "}");
    vt::PersistentStore mine;
    vt::PersistentStore other;
    ASSERT_FALSE(mine.open(dir.path()));
    ASSERT_FALSE(other.open(dir.path()));
    other.setString("pad", "x");  // a save of the whole file, as the other copy makes
    writeFile(dir.path() / "prefs.json",
              std::string("{\"k\": ") + c.other + ", \"pad\": \"x\"}");
    mine.setInt("k", c.mine, c.rule);
    nlohmann::json kept = nlohmann::json::parse(c.kept);
    EXPECT_EQ(onDisk(dir)["k"], kept);
    EXPECT_EQ(mine.values()["k"], kept);
    EXPECT_EQ(onDisk(dir)["pad"], "x");
  }
}

// The two copies: one opened at stage 1 wins Stage1 after the other won Stage1 and
// Stage2 and saved a best time of 20,000 ms.
TEST(PersistentStoreMerge, ProgressNeverGoesBackBetweenTwoCopies) {
  TempDir dir;
  {
    vt::PersistentStore seed;
    ASSERT_FALSE(seed.open(dir.path()));
    seed.setInt("stage", 1);
  }
  vt::Engine late;
  ASSERT_FALSE(late.store().open(dir.path()));
  {
    // The other copy, opened at the same time, wins Stage1 and Stage2 first.
    vt::PersistentStore early;
    ASSERT_FALSE(early.open(dir.path()));
    early.setInt("stage", 2);
    early.setInt("stage", 3);
    early.setInt("best-1", 20000);
  }
  EXPECT_EQ(Stageprogress::highest(), 1);
  Stageprogress::recordVictory(1);
  EXPECT_FALSE(Stagerecord::offer(1, 30.517));
  EXPECT_EQ(onDisk(dir)["stage"], 3);
  EXPECT_EQ(onDisk(dir)["best-1"], 20000);
  EXPECT_EQ(Stageprogress::highest(), 3);
  EXPECT_EQ(Stagerecord::bestTime(1), 20.0);
}

TEST(Stageprogress, TheStoredStageIsReadByValueAndClamped) {
  const std::pair<const char*, int> cases[] = {
      {"3", 3},          {"9.0", 9},          {"\"9\"", 9},        {"2147483648", 9},
      {"1e300", 9},      {"99", 9},           {"-5", 0},           {"-2147483649", 0},
      {"4.7", 4},        {"\"4\"", 4},        {"\"x\"", 0},        {"null", 0},
      {"true", 0},       {"[3]", 0},          {"\" 3\"", 0},       {"\"0x5\"", 0},
  };
  for (const auto& [stored, reads] : cases) {
    SCOPED_TRACE(stored);
    TempDir dir;
    writeFile(dir.path() / "prefs.json", std::string("{\"stage\": ") + stored + "}");
    vt::Engine engine;
    ASSERT_FALSE(engine.store().open(dir.path()));
    EXPECT_EQ(Stageprogress::highest(), reads);
  }
}

// Holds the store's lock as another program would (flock on its own open file).
class HeldLock {
 public:
  explicit HeldLock(const fs::path& dir) {
    fd_ = ::open((dir / "prefs.json.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
  }
  ~HeldLock() { release(); }
  void release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

TEST(PersistentStoreLock, AHeldLockCostsABoundedWaitAndTheSaveIsMadeLater) {
  TempDir dir;
  vt::Engine engine;
  ASSERT_FALSE(engine.store().open(dir.path()));
  engine.store().setInt("stage", 1);
  HeldLock lock(dir.path());
  testing::internal::CaptureStderr();
  using Clock = std::chrono::steady_clock;
  auto begin = Clock::now();
  engine.store().setInt("stage", 2);
  auto first = Clock::now() - begin;
  // Once the lock has been found held, saves only try it: no more waiting.
  engine.store().setString("language", "FY");
  for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60.0);
  auto later = Clock::now() - begin - first;
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_LT(first, std::chrono::seconds(3)) << "the game froze on the lock";
  EXPECT_LT(later, std::chrono::milliseconds(500));
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("prefs.json.lock"), std::string::npos) << said;
  EXPECT_EQ(engine.store().getInt("stage"), 2) << "the change holds for the run";
  EXPECT_EQ(onDisk(dir)["stage"], 1);
  EXPECT_EQ(engine.store().savesFailed(), 2);

  lock.release();
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  engine.frame(1.0 / 60.0);
  EXPECT_EQ(onDisk(dir)["stage"], 2) << "retried once the lock is free";
  EXPECT_EQ(onDisk(dir)["language"], "FY");
  EXPECT_EQ(engine.store().savesFailed(), 2) << "a retry is not another failed set";
}

}  // namespace
