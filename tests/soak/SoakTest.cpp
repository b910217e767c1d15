// Long play of every scene in the sanitizer build: each player plays each scene for
// VANTORRA_SOAK_SECONDS of game frames (scripts/soak.sh sets ten minutes), and the books the
// game keeps are checked against the scene after every second. Without the variable there are
// no soak cases, so the ordinary suite stays short.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/RunOptions.h"
#include "app/autoplay/Autoplayer.h"
#include "app/RunSetup.h"
#include "pathogens/Antigenmind.h"
#include "platform/core/Engine.h"
#include "platform/core/TempDir.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"
#include "scenarios/BattleBooks.h"
#include "soak/RandomPlayer.h"

namespace {

// One way of playing: joins a fresh run that is to last `seconds` of frames.
struct Player {
  const char* name;
  std::function<void(vt::Engine&, unsigned seed, double seconds)> join;
};

const Player kPlayers[] = {
    {"random",
     [](vt::Engine& engine, unsigned seed, double seconds) {
       std::string error;
       std::optional<vt::InputScript> script =
           vt::InputScript::parse(RandomPlayer::script(seed, seconds), "random", error);
       ASSERT_TRUE(script) << error;
       engine.service<vt::Input>().playScript(std::move(*script));
     }},
    {"autoplay", [](vt::Engine& engine, unsigned, double) { engine.addService<Autoplayer>(); }},
    {"autoplay_human",
     [](vt::Engine& engine, unsigned, double) {
       engine.addService<Autoplayer>(*AutoplaySkills::named("human"));
     }},
};

struct SoakCase {
  std::string scene;
  const Player* player;
};

void PrintTo(const SoakCase& c, std::ostream* out) { *out << c.scene << " " << c.player->name; }

int soakSeconds();

// Every scene with every player; none unless the soak is on, so that an ordinary test process
// does not build the game's content just to list them.
std::vector<SoakCase> soakCases() {
  std::vector<SoakCase> cases;
  if (soakSeconds() <= 0) return cases;
  for (const std::string& scene : RunSetup::sceneNames()) {
    for (const Player& player : kPlayers) cases.push_back({scene, &player});
  }
  return cases;
}

int soakSeconds() {
  const char* text = std::getenv("VANTORRA_SOAK_SECONDS");
  return text && *text ? std::atoi(text) : 0;
}

// The checks of one second: the battle's books when a battle runs, and a camera that still
// shows something.
void checkSecond(vt::Engine& engine) {
  vt::GameObject* antigen = engine.find("antigen");
  const Antigenmind* mind = antigen ? antigen->getComponent<Antigenmind>() : nullptr;
  if (mind && engine.find("organs")) {
    checkOrganCounters(engine);
    checkPathogenBooks(engine, *mind);
  }
  if (const vt::Camera* camera = vt::Camera::main()) {
    vt::Vec3 at = camera->transform().position();
    EXPECT_TRUE(std::isfinite(camera->orthographicSize) && camera->orthographicSize > 0.0f)
        << camera->orthographicSize;
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << at.x << " " << at.y;
  }
}

class Soak : public testing::TestWithParam<SoakCase> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Soak);

TEST_P(Soak, PlaysEverySecondWithTheBooksKept) {
  int seconds = soakSeconds();
  const SoakCase& c = GetParam();
  unsigned seed = static_cast<unsigned>(std::hash<std::string>{}(c.scene + c.player->name));
  int restarts = 0;
  int played = 0;
  while (played < seconds) {
    // A quit from the menu ends that run; the player starts the game again where it began.
    // Set up as `vantorra --headless` does, on a data directory of its own.
    TempDir data;
    RunOptions options;
    options.headless = true;
    options.scene = c.scene;
    options.seed = seed + restarts;
    options.dataDir = data.path().string();
    vt::Engine engine;
    std::string scene;
    ASSERT_FALSE(RunSetup::startEngine(engine, options, c.scene, scene));
    ASSERT_TRUE(engine.loadSceneNow(scene));
    c.player->join(engine, seed + restarts, seconds - played);
    while (played < seconds && !engine.service<vt::Input>().quitRequested()) {
      for (int frame = 0; frame < 60; ++frame) engine.frame(1.0 / 60.0);
      ++played;
      checkSecond(engine);
      ASSERT_FALSE(HasFailure()) << "after " << played << " s in " << c.scene << " (now "
                                 << engine.scenes().activeName() << ")";
    }
    ++restarts;
  }
  RecordProperty("restarts", restarts);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Soak, testing::ValuesIn(soakCases()),
                         [](const testing::TestParamInfo<SoakCase>& info) {
                           return info.param.scene + "_" + info.param.player->name;
                         });

}  // namespace
