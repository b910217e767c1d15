// The campaign played as a player plays it: the autoplayer wins every stage through the touch
// input, pressing only what is on screen, and a stage nobody plays is lost.
#include <gtest/gtest.h>

#include <optional>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/RunOptions.h"
#include "app/autoplay/AutoplaySkill.h"
#include "app/autoplay/Autoplayer.h"
#include "content/GameContent.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "scenarios/ScenarioRun.h"

namespace {

// The longest battle the campaign gets (seconds of 1/60 s frames).
constexpr int kLongestBattle = 1200;

struct Stage {
  int number;
  unsigned seed;
};

void PrintTo(const Stage& stage, std::ostream* out) {
  *out << "Stage" << stage.number << " seed " << stage.seed;
}

std::string caseName(const testing::TestParamInfo<Stage>& info) {
  return "Stage" + std::to_string(info.param.number) + "Seed" + std::to_string(info.param.seed);
}

struct Result {
  bool won = false;
  bool lost = false;
  double seconds = 0.0;
};

// Plays `stage` to its end or to the longest battle; `player` (if any) plays the player's side.
Result playOut(ScenarioRun& run) {
  Result result;
  vt::Engine& engine = run.engine();
  for (int frame = 0; frame < kLongestBattle * 60; ++frame) {
    run.frames(1);
    if (GameContent::runEnded(engine)) break;
  }
  result.won = GameContent::victorious(engine);
  result.lost = GameContent::runEnded(engine) && !result.won;
  result.seconds = engine.time().time;
  return result;
}

RunOptions optionsFor(const Stage& stage, bool autoplay) {
  RunOptions options;
  options.scene = "Stage" + std::to_string(stage.number);
  options.seed = stage.seed;
  // Without a player the notice is closed as a player would close it; the autoplayer closes it
  // itself.
  options.autoDismiss = !autoplay;
  return options;
}

// Every press landed on the screen, and on what it meant to press: its element, or the map
// where no element takes the press.
void expectPressesLanded(ScenarioRun& run, const Autoplayer& player) {
  vt::Renderer& screen = run.engine().service<vt::Renderer>();
  ASSERT_FALSE(player.presses().empty());
  for (const AutoplayHands::Press& press : player.presses()) {
    SCOPED_TRACE(press.aim + " at frame " + std::to_string(press.frame));
    EXPECT_GE(press.at.x, 0.0f);
    EXPECT_GE(press.at.y, 0.0f);
    EXPECT_LE(press.at.x, static_cast<float>(screen.screenWidth()));
    EXPECT_LE(press.at.y, static_cast<float>(screen.screenHeight()));
    if (press.element.empty()) {
      EXPECT_EQ(press.hit, "") << "a press meant for the map was taken by the interface";
    } else {
      EXPECT_EQ(press.hit.rfind(press.element, 0), 0u) << "meant " << press.element;
    }
  }
  EXPECT_EQ(player.misses(), 0) << "planned presses found nothing to press";
}

// A stage played by one skill on seeds sampled across 1..200: it wins at least `floor` of them.
struct Sampled {
  const char* skill;
  int stage;
  std::vector<unsigned> seeds;
  int floor;
};

void PrintTo(const Sampled& sampled, std::ostream* out) {
  *out << sampled.skill << " Stage" << sampled.stage << ", " << sampled.floor << " of "
       << sampled.seeds.size() << " seeds";
}

std::string sampledName(const testing::TestParamInfo<Sampled>& info) {
  return std::string(info.param.skill) + "Stage" + std::to_string(info.param.stage);
}

class AutoplayWins : public testing::TestWithParam<Sampled> {};

TEST_P(AutoplayWins, MostSampledSeedsThroughTheTouchInputOnly) {
  const Sampled& sampled = GetParam();
  std::optional<AutoplaySkill> skill = AutoplaySkills::named(sampled.skill);
  ASSERT_TRUE(skill);
  int won = 0;
  std::string lost;
  for (unsigned seed : sampled.seeds) {
    ScenarioRun run(optionsFor({sampled.stage, seed}, true));
    Autoplayer& player = run.engine().addService<Autoplayer>(*skill);
    ASSERT_TRUE(run.load());
    Result result = playOut(run);
    if (result.won) {
      ++won;
    } else {
      lost += " seed " + std::to_string(seed) + (result.lost ? " lost at " : " running at ") +
              std::to_string(static_cast<int>(result.seconds)) + " s;";
    }
    SCOPED_TRACE("seed " + std::to_string(seed));
    expectPressesLanded(run, player);
  }
  EXPECT_GE(won, sampled.floor) << lost;
}

// A person's pace: a stage played by the human and the novice profiles for a few minutes.
struct Paced {
  const char* skill;
  int stage;
  unsigned seed;
};

void PrintTo(const Paced& paced, std::ostream* out) {
  *out << paced.skill << " Stage" << paced.stage << " seed " << paced.seed;
}

std::string pacedName(const testing::TestParamInfo<Paced>& info) {
  return std::string(info.param.skill) + "Stage" + std::to_string(info.param.stage) + "Seed" +
         std::to_string(info.param.seed);
}

// Seconds of the battle watched: long enough for many orders and a few minutes at full pace.
constexpr int kPacedBattle = 240;

class AutoplayPace : public testing::TestWithParam<Paced> {};

TEST_P(AutoplayPace, KeepsItsSkillsLimitsAndPressesWhereItAims) {
  const Paced& paced = GetParam();
  std::optional<AutoplaySkill> skill = AutoplaySkills::named(paced.skill);
  ASSERT_TRUE(skill);
  ScenarioRun run(optionsFor({paced.stage, paced.seed}, true));
  Autoplayer& player = run.engine().addService<Autoplayer>(*skill);
  ASSERT_TRUE(run.load());
  for (int frame = 0; frame < kPacedBattle * 60; ++frame) {
    run.frames(1);
    if (GameContent::runEnded(run.engine())) break;
  }
  expectPressesLanded(run, player);

  const std::vector<AutoplayHands::Gesture>& gestures = player.gestures();
  ASSERT_GT(gestures.size(), 3u);
  // The hands rest between a lift-off and the next press.
  for (size_t i = 1; i < gestures.size(); ++i) {
    SCOPED_TRACE(gestures[i].aim + " at frame " + std::to_string(gestures[i].start));
    ASSERT_GE(gestures[i - 1].end, gestures[i - 1].start);
    EXPECT_GE(gestures[i].start - gestures[i - 1].end, skill->restFrames);
  }
  // No minute holds more gestures than the skill allows.
  constexpr int kMinute = 3600;
  for (size_t i = 0; i < gestures.size(); ++i) {
    size_t j = i;
    while (j < gestures.size() && gestures[j].start < gestures[i].start + kMinute) ++j;
    EXPECT_LE(static_cast<int>(j - i), skill->gesturesPerMinute)
        << "in the minute from frame " << gestures[i].start;
  }
  // Army orders keep their pause, and nothing is pressed before the stage notice is closed.
  std::optional<int> lastOrder;
  for (const AutoplayHands::Press& press : player.presses()) {
    if (press.aim != "multi-select") continue;
    if (lastOrder) {
      EXPECT_GE(press.frame - *lastOrder, skill->orderPause * 60.0 - 1.0);
    }
    lastOrder = press.frame;
  }
  EXPECT_TRUE(lastOrder) << "no army order in " << kPacedBattle << " s";
  EXPECT_EQ(player.presses().front().aim, "notice");
}

class IdleLoses : public testing::TestWithParam<Stage> {};

TEST_P(IdleLoses, WithinTheLongestBattle) {
  ScenarioRun run(optionsFor(GetParam(), false));
  ASSERT_TRUE(run.load());
  Result result = playOut(run);
  EXPECT_TRUE(result.lost) << "still " << (result.won ? "won" : "running") << " at "
                           << result.seconds << " s";
}

// Seeds 1 to 3 of every stage (one in the sanitizer build, where the checks stay the same).
std::vector<Stage> stages(int first) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr unsigned kSeeds = 1;
#else
  constexpr unsigned kSeeds = 3;
#endif
  std::vector<Stage> out;
  for (int stage = first; stage <= 9; ++stage) {
    for (unsigned seed = 1; seed <= kSeeds; ++seed) out.push_back({stage, seed});
  }
  return out;
}

// Seeds spread over 1..200, a different set for each stage (the seeds the balance tables use).
std::vector<unsigned> spreadSeeds(int stage, unsigned count) {
  std::vector<unsigned> out;
  for (unsigned k = 0; k < count; ++k) {
    out.push_back(1u + (k * 67u + static_cast<unsigned>(stage) * 29u) % 200u);
  }
  return out;
}

// Every stage at every skill, with the wins each must keep (docs/campaign.md gives the sweep's
// figures these floors sit under). The sanitizer build plays one seed of each stage at the
// expert's pace and checks its presses only.
std::vector<Sampled> sampledStages() {
  std::vector<Sampled> out;
#if defined(__SANITIZE_ADDRESS__)
  for (int stage = 0; stage <= 9; ++stage) {
    out.push_back({"expert", stage, spreadSeeds(stage, 1), 0});
  }
#else
  // Wins required of 3 expert, 3 human and 2 novice seeds, Stage0 to Stage9. A battle the
  // slower skills draw out to the longest battle costs minutes here, so only the stages they
  // win quickly are played at their pace.
  constexpr std::array<int, 10> kExpertFloor{3, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  constexpr std::array<int, 10> kHumanFloor{3, 0, 0, 0, 0, 2, 2, 0, 2, 0};
  constexpr std::array<int, 10> kNoviceFloor{2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (size_t stage = 0; stage <= 9; ++stage) {
    int number = static_cast<int>(stage);
    out.push_back({"expert", number, spreadSeeds(number, 3), kExpertFloor[stage]});
    // A skill that wins too seldom here for a floor is left to the balance tables.
    if (kHumanFloor[stage] > 0) {
      out.push_back({"human", number, spreadSeeds(number, 3), kHumanFloor[stage]});
    }
    if (kNoviceFloor[stage] > 0) {
      out.push_back({"novice", number, spreadSeeds(number, 2), kNoviceFloor[stage]});
    }
  }
#endif
  return out;
}

INSTANTIATE_TEST_SUITE_P(Campaign, AutoplayWins, testing::ValuesIn(sampledStages()), sampledName);

// Stages of each kind of enemy at the two slower skills (a few in the sanitizer build).
std::vector<Paced> pacedStages() {
#if defined(__SANITIZE_ADDRESS__)
  return {{"human", 3, 1}, {"novice", 1, 2}};
#else
  std::vector<Paced> out;
  for (const char* skill : {"human", "novice"}) {
    for (int stage : {1, 3, 6}) {
      for (unsigned seed : {1u, 7u}) out.push_back({skill, stage, seed});
    }
  }
  return out;
#endif
}

INSTANTIATE_TEST_SUITE_P(Campaign, AutoplayPace, testing::ValuesIn(pacedStages()), pacedName);
// The tutorial waits for its player, so it is neither won nor lost without one.
INSTANTIATE_TEST_SUITE_P(Campaign, IdleLoses, testing::ValuesIn(stages(1)), caseName);

}  // namespace
