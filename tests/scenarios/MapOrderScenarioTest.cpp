// Stage1 played at the pointer level: four macrophages raised at the lymph node, gathered by a
// long press and sent by a tap three map units away; ten seconds later they stand by the point.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "ScenarioRun.h"
#include "content/battle/BattleContent.h"
#include "control/Thecelltable.h"
#include "control/aiselect.h"
#include "core/Finder.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"

namespace {

// Resets the static holders on both sides of the test, since statics outlive one engine. The
// ScenarioRun is local to the test body, so its engine is already gone when the destructor runs.
class MapOrderScenario : public testing::Test {
 protected:
  MapOrderScenario() { BattleContent::resetStaticHolders(); }
  ~MapOrderScenario() override {
    BattleContent::resetStaticHolders();
    vt::setLogEnabled(true);
  }

  // Plays `text` with times counted from now.
  static void play(vt::Engine& engine, const std::string& text) {
    // Each line must start with a number and a space, as std::stod throws on a blank one. With the
    // clock at 1.0, "0.5 click x" becomes "1.5 click x".
    std::istringstream lines(text);
    std::ostringstream shifted;
    double now = engine.time().unscaledTime;
    std::string line;
    while (std::getline(lines, line)) {
      size_t space = line.find(' ');
      shifted << std::stod(line.substr(0, space)) + now << line.substr(space) << '\n';
    }
    std::string error;
    std::optional<vt::InputScript> script = vt::InputScript::parse(shifted.str(), "s", error);
    ASSERT_TRUE(script) << error;
    // Only hands the script over; its events take effect as the caller runs frames afterwards.
    engine.service<vt::Input>().playScript(std::move(*script));
  }

  // Converts with the camera as it stands at the call, so a later camera move would leave the
  // pixel stale.
  static std::string pixel(vt::Vec3 world) {
    vt::Vec3 p = vt::Camera::main()->worldToScreen(world);
    std::ostringstream out;
    out << p.x << ' ' << p.y;
    return out.str();
  }
};

TEST_F(MapOrderScenario, FourRaisedMacrophagesGatheredAndSentArriveTogether) {
  RunOptions options;
  options.scene = "Stage1";
  options.autoDismiss = true;
  ScenarioRun run(options);
  ASSERT_TRUE(run.load());
  vt::Engine& engine = run.engine();
  run.frames(60);
  const std::string entry =
      "Canvas/Panel/immunecellpanel/immunecellscrollview/Viewport/Content/Macrophages/addmore";
  std::string raise =
      "0 press " + pixel(engine.find("lymph")->transform().position()) + "\n0.05 release\n";
  // Presses fall at 0.5, 0.6, 0.7 and 0.8 s, all before the panel closes at 1.0.
  for (int i = 0; i < 4; ++i) raise += std::to_string(0.5 + 0.1 * i) + " click " + entry + "\n";
  raise += "1.0 click Canvas/Panel/immunecellpanel/close\n";
  play(engine, raise);
  // 180 frames are 3 s, enough for the script and for the four cells to be produced.
  run.frames(180);
  Thecelltable& table = *Finder::Settctb();
  ASSERT_EQ(table.aliveimcelllist.size(), 4u);

  vt::Vec3 centre{};
  for (const auto& ref : table.aliveimcelllist) centre = centre + ref->transform().position();
  // The mean of four positions, which relies on the size asserted above.
  centre = centre * 0.25f;
  vt::Vec3 target{centre.x + 3.0f, centre.y, 0.0f};
  // Held 2.5 s: the circle's radius reaches 0.6 around the four.
  play(engine, "0 press " + pixel(centre) + "\n2.5 release\n2.8 press " + pixel(target) +
                   "\n2.9 release\n");
  // 3 s, just past the last release at 2.9.
  run.frames(180);
  for (const auto& ref : table.aliveimcelllist) {
    EXPECT_TRUE(ref->getComponent<aiselect>()->selected);
  }
  run.frames(600);
  for (const auto& ref : table.aliveimcelllist) {
    vt::Vec3 at = ref->transform().position();
    // The group's centre began 3 units away, so standing still would fail this.
    EXPECT_LE(std::hypot(at.x - target.x, at.y - target.y), 1.0f);
    EXPECT_TRUE(ref->getComponent<aiselect>()->selected);
  }
}

}  // namespace
