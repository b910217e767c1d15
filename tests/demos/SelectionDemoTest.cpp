// The gesture demo end to end at the pointer level: a long press gathers the cluster of
// macrophages, a tap on open ground sends them, and they arrive together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/GameContent.h"
#include "content/LaunchSettings.h"
#include "control/Thecelltable.h"
#include "control/aiselect.h"
#include "core/Finder.h"
#include "demos/DemoContent.h"
#include "demos/SelectionDemo.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"
#include "support/BattleFixture.h"

namespace {

using SelectionDemoTest = BattleFixture;

TEST_F(SelectionDemoTest, ALongPressGathersTheClusterAndATapSendsItThere) {
  GameContent::registerAll(engine, LaunchSettings{});
  DemoContent::registerWith(engine);
  ASSERT_TRUE(engine.loadSceneNow(SelectionDemo::kName));
  vt::Camera& view = *vt::Camera::main();
  auto pixel = [&](float x, float y) {
    vt::Vec3 p = view.worldToScreen({x, y, 0.0f});
    return std::to_string(p.x) + " " + std::to_string(p.y);
  };
  // Held 2.5 s at the cluster's middle: the circle reaches 0.6, catching its four cells and
  // neither of the two outliers. Then a tap 3 units away.
  const float targetx = -0.45f + 3.0f;
  const float targety = -13.05f - 0.5f;
  std::string text = "0.5 press " + pixel(-0.45f, -13.05f) + "\n3.0 release\n3.2 press " +
                     pixel(targetx, targety) + "\n3.3 release\n";
  std::string error;
  std::optional<vt::InputScript> script = vt::InputScript::parse(text, "demo", error);
  ASSERT_TRUE(script) << error;
  engine.service<vt::Input>().playScript(std::move(*script));
  seconds(3.1);
  Thecelltable& table = *Finder::Settctb();
  ASSERT_EQ(table.aliveimcelllist.size(), 6u);
  auto isSelected = [&](size_t i) {
    return table.aliveimcelllist[i]->getComponent<aiselect>()->selected;
  };
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(isSelected(i), i < 4) << i;
  seconds(10.3);
  // The path agents stop a cell that presses against one already arrived at the same point,
  // so four cells walking in file stand at most three contacts (2 x 0.13 + 0.05 each) behind
  // the first, which stops within its end-reached distance (0.2).
  float nearest = 1e9f;
  for (size_t i = 0; i < 4; ++i) {
    vt::Vec3 at = table.aliveimcelllist[i]->transform().position();
    float distance = std::hypot(at.x - targetx, at.y - targety);
    nearest = std::min(nearest, distance);
    EXPECT_LE(distance, 0.2f + 3.0f * 0.31f + 0.01f) << i;
    EXPECT_TRUE(isSelected(i));
  }
  EXPECT_LE(nearest, 0.2f);
}

}  // namespace
