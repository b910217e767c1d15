// Tapping the brain on the map opens and closes the enlarged brain; the body state display
// hides while it is up. A press that lands on the HUD does not reach the map.
#include "BattleHudSupport.h"
#include "content/hud/BattleHud.h"
#include "platform/render/Camera.h"

namespace {

class Floatbrain : public BattleHudRun {
 protected:
  void tap(vt::Vec3 world) {
    vt::Vec3 screen = vt::Camera::main()->worldToScreen(world);
    double at = engine().time().unscaledTime;
    std::string text = std::to_string(at) + " press " + std::to_string(screen.x) + " " +
                       std::to_string(screen.y) + "\n" + std::to_string(at + 0.05) + " release\n";
    std::string error;
    std::optional<vt::InputScript> script = vt::InputScript::parse(text, "tap", error);
    ASSERT_TRUE(script) << error;
    engine().service<vt::Input>().playScript(std::move(*script));
    run->frames(6);
  }
  vt::GameObject& big() { return *engine().find("Canvas/Panel")->findChild("bigbrain"); }
  vt::GameObject& bodystate() {
    return *engine().find("Canvas/Panel")->findChild("state/bodystate");
  }
};

TEST_F(Floatbrain, TapTogglesTheEnlargedBrainAndTheStateDisplay) {
  open("Stage1");
  const vt::Vec3 button{BattleHud::kBrainButtonX, BattleHud::kBrainButtonY, 0.0f};
  ASSERT_FALSE(big().activeSelf());
  tap(button);
  EXPECT_TRUE(big().activeSelf());
  EXPECT_FALSE(bodystate().activeSelf());
  tap(button);
  EXPECT_FALSE(big().activeSelf());
  EXPECT_TRUE(bodystate().activeSelf());
  // Elsewhere on the map nothing opens.
  tap({-6.0f, -20.0f, 0.0f});
  EXPECT_FALSE(big().activeSelf());
}

}  // namespace
