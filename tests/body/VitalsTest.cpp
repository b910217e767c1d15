// The vital signs, the notice line and the brain, with a real HUD around them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrganWorld.h"
#include "body/Killercontroller.h"
#include "body/Mindcontroller.h"
#include "body/mindcellstatus.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

using bodytest::OrganWorld;
using Strings = std::vector<std::string>;

// Feeds changeTempreture a falling health and reads the temperature, its text, the speed rate and
// the brain damage flag straight after each call.
TEST(Vitals, TemperatureAndSpeedFactorFollowTheBodysHealth) {
  struct Row {
    float health;
    float temperature;
    const char* text;
    float rate;
  };
  // Between health 0.4 and 0.3 the rows rise by 0.25 degrees per 0.01 lost: 39.5 + 5 * 0.25 =
  // 40.75. The rate there fits 1 + (temperature - 38) / 2, so 40.75 gives 2.375, but at 42 it
  // drops to 2. The text is rounded to one decimal while the field keeps the full value.
  const std::vector<Row> rows{
      {1.0f, 36.5f, "36.5\u00B0", 1.0f},  {0.45f, 38.0f, "38.0\u00B0", 1.0f},
      {0.4f, 39.5f, "39.5\u00B0", 1.75f}, {0.35f, 40.75f, "40.8\u00B0", 2.375f},
      {0.3f, 42.0f, "42.0\u00B0", 2.0f},  {0.0f, 42.0f, "42.0\u00B0", 2.0f}};
  OrganWorld world;
  vt::Text& text = world.engine.createObject("t").addComponent<vt::Text>();
  world.body->temperature_text = &text;
  float applied = 0.0f;
  world.body->changeImmuneCellSpeed = [&](float rate) { applied = rate; };
  // Three frames, so that the controller has started before it is called directly.
  world.step(0.05);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.health);
    world.body->changeTempreture(row.health);
    EXPECT_NEAR(world.body->temperatures, row.temperature, 1e-4f);
    EXPECT_EQ(text.text, row.text);
    EXPECT_NEAR(applied, row.rate, 1e-4f);
    // The flag goes up from 41 degrees: 40.75 leaves it down, 42 raises it.
    EXPECT_EQ(world.body->startbraindamage, row.temperature >= 41.0f);
  }
  // Febrifuge holds 36.5 whatever the health.
  world.body->medicineactive = [](std::string_view name) { return name == "Febrifuge"; };
  // A health below 0.3 gave 42 degrees and brain damage in the rows above. The medicine overrides
  // that and also clears the flag the last row left raised.
  world.body->changeTempreture(0.2f);
  EXPECT_FLOAT_EQ(world.body->temperatures, 36.5f);
  EXPECT_FLOAT_EQ(applied, 1.0f);
  EXPECT_FALSE(world.body->startbraindamage);
}

TEST(Vitals, FortySecondsOfFeverStartTheBandWhichStopsWhereItIsWhenTheFeverEnds) {
  OrganWorld world;
  vt::GameObject& band = world.engine.createObject("Killer");
  band.transform().setPosition(Killercontroller::kStartposition);
  Killercontroller& killer = band.addComponent<Killercontroller>();
  // The band starts switched off, because switching it on is what the body controller has to do
  // after forty seconds of fever.
  band.setActive(false);
  world.body->killer = &band;
  world.step(0.05);

  world.body->changeTempreture(0.32f);  // 41.5 °C
  // 39.8 s is just short of the forty; the next 0.4 s brings the fever to 40.2 s.
  world.step(39.8);
  EXPECT_FALSE(band.activeSelf());
  world.step(0.4);
  EXPECT_TRUE(band.activeSelf());
  EXPECT_TRUE(killer.startmove);
  world.step(2.0);
  // 0.3 units a second since it started, within the frame it started on.
  const float reached = band.transform().position().y;
  // The band has moved for about 0.2 + 2.0 = 2.2 s, which makes 0.66 units. The tolerance of 0.06
  // allows for 0.2 s of travel.
  EXPECT_NEAR(reached - Killercontroller::kStartposition.y, 0.3f * 2.2f, 0.06f);

  world.body->changeTempreture(0.45f);  // 38 °C: the band stops and the clock is reset
  world.step(1.0);
  EXPECT_FALSE(killer.startmove);
  EXPECT_FLOAT_EQ(band.transform().position().y, reached);
  EXPECT_FLOAT_EQ(world.body->accumedamagetime, 0.0f);
}

TEST(Vitals, HeartRateShownWholeAndThePauseButtonTogglesThePause) {
  OrganWorld world;
  vt::Text& rate = world.engine.createObject("r").addComponent<vt::Text>();
  world.body->heartbeat_text = &rate;
  vt::GameObject& panel = world.engine.createObject("settingpanel");
  world.body->settingpanel = &panel;
  std::string left;
  world.body->leavebattle = [&](const std::string& scene) { left = scene; };
  world.step(0.05);
  EXPECT_FALSE(panel.activeSelf());

  // The fraction is cut off, not rounded: 130.7 shows as 130, not 131.
  world.body->setStateValue("heartbeat", 130.7f, "normal");
  EXPECT_EQ(rate.text, "130");
  world.body->setStateValue("heartbeat", 0.0f, "normal");
  EXPECT_EQ(rate.text, "0");
  world.step(0.6);
  EXPECT_TRUE(world.body->heartbeatAlarm());

  // The same button opens and closes the panel, and time stands still exactly while it is open.
  world.body->handleSettingClick("setting");
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(world.engine.time().timeScale, 0.0f);
  world.body->handleSettingClick("setting");
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(world.engine.time().timeScale, 1.0f);

  // A count other than zero, so that the reset on leaving can be seen. Leaving happens from the
  // open panel, with time stopped, so it must also set the time scale back to 1 or the next scene
  // would begin frozen.
  Globaldatas::aliveheartCellCounts = 12;
  world.body->handleSettingClick("setting");
  world.body->handleSettingClick("back");
  EXPECT_EQ(left, "Campaign");
  EXPECT_EQ(world.engine.time().timeScale, 1.0f);
  EXPECT_EQ(Globaldatas::aliveheartCellCounts, 0);
}

TEST(Notices, OneSymptomASecondInOrganOrderWithABlankBetweenRounds) {
  OrganWorld world;
  Noticecontroller& line = *world.notices;
  world.step(0.05);
  // Every redraw of the line, and the frames between two redraws.
  std::vector<std::string> shown;
  std::vector<int> gaps;
  // Steps single frames until shown holds n entries in all, not n more, which is why the callers
  // clear it first. A timeaccumulated of exactly zero marks the frame of a redraw.
  auto seconds = [&](int n) {
    int frames = 0;
    while (static_cast<int>(shown.size()) < n) {
      world.step(1.0 / 60.0);
      ++frames;
      if (line.timeaccumulated == 0.0f) {
        shown.push_back(line.shown());
        gaps.push_back(frames);
        frames = 0;
      }
    }
  };
  seconds(2);
  EXPECT_EQ(shown, (Strings{"", ""}));  // nothing to tell: blank

  shown.clear();
  // Added out of order on purpose: flatarr follows the organ index, so A of organ 0 comes before B
  // of organ 2 and A of organ 3 comes last.
  line.generateSymptom("add", "B", 2);
  line.generateSymptom("add", "A", 0);
  line.generateSymptom("add", "A", 0);  // listed once
  line.generateSymptom("add", "A", 3);  // but once per organ
  EXPECT_EQ(line.flatarr, (Strings{"A", "B", "A"}));
  // Takes A from organ 3 only; the A of organ 0 stays listed.
  line.generateSymptom("delete", "A", 3);
  // Index and clock are set back by hand so that the next redraw is a full second away and shows
  // the first entry. From there two symptoms and a blank make a round of three.
  line.showindex = -1;
  line.timeaccumulated = 0.0f;
  gaps.clear();
  seconds(6);
  EXPECT_EQ(shown, (Strings{"A", "B", "", "A", "B", ""}));
  for (int gap : gaps) EXPECT_NEAR(gap, 60, 1);  // one a second

  line.generateSymptom("add", "C", 5);
  // Clears the row of organ 0 and leaves B of organ 2 and C of organ 5.
  line.generateSymptom("deleteall", "", 0);
  EXPECT_EQ(line.flatarr, (Strings{"B", "C"}));
  // An unknown command and an organ index of 9 are both ignored without touching the list.
  line.generateSymptom("sideways", "D", 1);
  line.generateSymptom("add", "E", 9);
  EXPECT_EQ(line.flatarr, (Strings{"B", "C"}));
}

// A brain of 5 functions x 20 cells with real notices and defeat.
struct Brain : OrganWorld {
  Mindcontroller* mind = nullptr;
  // Five empty lists, one per function. An int does not convert implicitly to a vector, so the
  // braces choose the constructor that takes a size.
  std::vector<std::vector<vt::GameObject*>> function{5};

  Brain() {
    vt::GameObject& object = engine.createObject("Brain");
    mind = &object.addComponent<Mindcontroller>();
    mind->noticebox = &notices->gameObject();
    mind->currentcanvas = canvas;
    vt::GameObject& cellsobject = engine.createObject("Cells", &object);
    for (size_t f = 0; f < 5; ++f) {
      for (int i = 0; i < 20; ++i) {
        vt::GameObject& cell = engine.createObject("b" + std::to_string(i), &cellsobject);
        cell.setTag(std::string(Baseorgancell::celltypestag[f]));
        // Each function gets a column of its own at x = f, with cells from y 0 to 9.5, so that a
        // band moving up at one x meets the cells of one function.
        cell.transform().setPosition({static_cast<float>(f), static_cast<float>(i) * 0.5f, 0});
        cell.addComponent<Baseorgancell>();
        cell.addComponent<mindcellstatus>();
        cell.addComponent<vt::CircleCollider2D>(0.1f).isTrigger = true;
        function[f].push_back(&cell);
      }
    }
    step(2.1);  // past the brain's quiet seconds
  }
  // Kills the first n cells of function f that still live, so repeated calls go on where the last
  // one stopped. It hides OrganWorld::kill, which walks the cells list that this struct leaves
  // empty.
  void kill(size_t f, int n) {
    for (vt::GameObject* cell : function[f]) {
      auto& life = *cell->getComponent<Baseorgancell>();
      if (n > 0 && !life.iskilled) {
        life.lifeController(true, "bybullet");
        --n;
      }
    }
  }
};

TEST(Brain, WordLossesListTheirSymptomsInTurnAndTheBodyFailsBelowPointThree) {
  Brain brain;
  brain.kill(0, 11);  // 55 % of the word cells
  EXPECT_EQ(brain.row(0),
            (Strings{"dyslexia", "can't write", "can't talk", "can't understand words"}));
  // 9 of 20 word cells live, so (0.45 + 4) / 5 = 0.89.
  EXPECT_NEAR(brain.mind->showinghd, 0.89f, 1e-5f);
  EXPECT_TRUE(brain.hud->causes.empty());

  // Word 0.45, the rest brought to an average of exactly 0.3: no defeat yet.
  brain.kill(0, 9);   // word 0
  brain.kill(1, 20);  // sport 0
  brain.kill(2, 20);  // view 0
  brain.kill(3, 10);  // mind 0.5
  // (0 + 0 + 0 + 0.5 + 1) / 5 = 0.3. Defeat needs a value below 0.3, so this one is still alive;
  // one feeling cell less gives (0.5 + 0.95) / 5 = 0.29 and the panel is asked for once.
  EXPECT_NEAR(brain.mind->showinghd, 0.3f, 1e-5f);
  EXPECT_TRUE(brain.hud->causes.empty());
  brain.kill(4, 1);
  EXPECT_EQ(brain.hud->causes, Strings{"器官触发者大脑"});
  // "Hearing abate" from the view and the mind functions is listed once.
  const Strings& row = brain.row(0);
  EXPECT_EQ(std::count(row.begin(), row.end(), "Hearing abate"), 1);
}

TEST(Brain, RegeneratesOneCellEveryTwentySecondsAndTheBandKillsWhatItSweeps) {
  Brain brain;
  brain.kill(2, 3);
  brain.step(20.0);
  // 17 living cells after the kills, plus the one regenerated in twenty seconds.
  EXPECT_EQ(brain.mind->mindtypecellalivecountslist[2], 18);

  vt::GameObject& band = brain.engine.createObject("Killer");
  band.transform().setPosition({2.0f, -1.0f, 0.0f});
  band.addComponent<vt::Rigidbody2D>().setKinematic(true);
  band.addComponent<vt::BoxCollider2D>(vt::Vec2{0.5f, 0.2f}).isTrigger = true;
  Killercontroller& killer = band.addComponent<Killercontroller>();
  // Faster than the usual 0.3, so that three seconds cover about six units.
  killer.speed = 2.0f;
  killer.startmove = true;
  brain.step(3.0);  // from y -1 up to about 5, over the view column only
  // Cells between 4.5 and 5.6 are not judged, because the band comes to rest near y 5 and its
  // exact reach there depends on frame timing.
  for (vt::GameObject* cell : brain.function[2]) {
    const float y = cell->transform().position().y;
    const bool killed = cell->getComponent<Baseorgancell>()->iskilled;
    if (y < 4.5f) {
      EXPECT_TRUE(killed) << y;
    } else if (y > 5.6f) {
      EXPECT_FALSE(killed) << y;
    }
  }
  // The neighbouring column at x = 1 is out of the band's reach and keeps all its cells.
  EXPECT_EQ(brain.mind->mindtypecellalivecountslist[1], 20);
  // Stopping also puts the speed back to 0.3.
  killer.stopDamage();
  EXPECT_FALSE(killer.startmove);
  EXPECT_FLOAT_EQ(killer.speed, 0.3f);
}

}  // namespace
