// The fog of war in a battle: what it hides from the player's eyes, and CT lifting it.
#include <cstdint>

#include "content/battle/StageBalance.h"
#include "control/BattleHudSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/FogOfWar.h"
#include "platform/render/FogRevealer.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace {

class FogScenario : public BattleHudRun {
 protected:
  // A pathogen or shot made from `templateName`, standing at `at` and tinted with a colour no
  // other sprite has, so its quad can be found in the frame.
  vt::SpriteRenderer& place(const std::string& templateName, vt::Vec2 at, uint8_t mark) {
    vt::GameObject* object =
        engine().instantiate(templateName, engine().find("antigen"));
    EXPECT_TRUE(object) << templateName;
    object->transform().setPosition({at.x, at.y, 0.0f});
    vt::SpriteRenderer& picture = *object->getComponent<vt::SpriteRenderer>();
    picture.color = vt::Color::bytes(mark, 1, 2);
    return picture;
  }
  // Whether a quad tinted `mark` is in a freshly built frame.
  bool drawn(uint8_t mark) {
    vt::DrawList list;
    engine().service<vt::Renderer>().buildDrawList(list);
    for (size_t q = 0; q < list.quadCount(); ++q) {
      const vt::DrawVertex& v = list.vertices()[q * 4];
      if (v.r == mark && v.g == 1 && v.b == 2) return true;
    }
    return false;
  }
};

TEST_F(FogScenario, PathogensAndShotsOutOfSightAreHiddenUntilCt) {
  open("Battlefield");
  freezeTime();
  vt::FogOfWar& fog = *engine().find("Main Camera")->getComponent<vt::FogOfWar>();
  vt::Camera& camera = *vt::Camera::main();
  camera.orthographicSize = 27.0f;
  camera.transform().setPosition({0.0f, -14.0f, -10.0f});
  // Beside the lymph node, which sees around itself, and in a foot, far from every cell.
  vt::Vec2 node = StageBalance::lymphNode("Battlefield");
  vt::Vec2 seen{node.x + 1.0f, node.y};
  vt::Vec2 unseen{3.0f, -36.0f};
  ASSERT_TRUE(fog.revealed(seen));
  ASSERT_FALSE(fog.revealed(unseen));
  for (vt::Vec2 at : {seen, unseen}) {
    vt::Vec3 screen = camera.worldToScreen({at.x, at.y, 0.0f});
    ASSERT_TRUE(screen.x > 0 && screen.x < 540 && screen.y > 0 && screen.y < 960);
  }

  place("lianqiu", seen, 201);
  place("lianqiu", unseen, 202);
  place("lianqiu_bullet", seen, 203);
  place("lianqiu_bullet", unseen, 204);
  place("kesa", unseen, 205);
  place("cancer", unseen, 206);
  EXPECT_TRUE(drawn(201));
  EXPECT_FALSE(drawn(202));
  EXPECT_TRUE(drawn(203));
  EXPECT_FALSE(drawn(204));
  EXPECT_FALSE(drawn(205));
  EXPECT_FALSE(drawn(206));

  // A cell walking up to the hidden pathogen brings it into sight.
  vt::GameObject& scout = engine().createObject("scout");
  scout.transform().setPosition({unseen.x + 2.0f, unseen.y, 0.0f});
  scout.addComponent<vt::FogRevealer>().radius = 3.0f;
  EXPECT_TRUE(drawn(202));
  engine().destroy(&scout);
  run->frames(1);
  EXPECT_FALSE(drawn(202));

  // Without the lymph node's sight the pathogen beside it is hidden too.
  engine().find("lymph")->getComponent<vt::FogRevealer>()->setEnabled(false);
  EXPECT_FALSE(fog.revealed(seen));
  EXPECT_FALSE(drawn(201));
  engine().find("lymph")->getComponent<vt::FogRevealer>()->setEnabled(true);

  table().money = 1000.0f;
  buyAndUse("CT", 1);
  ASSERT_FALSE(fog.enabled());
  for (uint8_t mark : {201, 202, 203, 204, 205, 206}) EXPECT_TRUE(drawn(mark)) << int(mark);
}

}  // namespace
