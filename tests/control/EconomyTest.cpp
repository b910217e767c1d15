// The income cycle, the temperature from health and the money display, in a battle scene.
#include "BattleHudSupport.h"
#include "body/Baseorgancell.h"
#include "body/ChannelController.h"
#include "content/hud/EconomySampler.h"

namespace {

using Economy = BattleHudRun;

// Kills the first `count` living cells of the heart, so that it is the worst organ.
void killHeartCells(vt::Engine& engine, int count) {
  vt::GameObject* heart = engine.find("organs/Heart");
  ASSERT_TRUE(heart);
  for (vt::GameObject* cell : heart->children()) {
    Baseorgancell* organcell = cell ? cell->getComponent<Baseorgancell>() : nullptr;
    // Children that are no organ cell, or are dead already, are passed over before the count is
    // touched, so repeated calls kill further cells.
    if (!organcell || organcell->iskilled) continue;
    // Tested before the kill, so a count of zero or less kills nobody; a count above the number of
    // living cells ends with the loop.
    if (count-- <= 0) break;
    organcell->lifeController(true, "bybullet");
  }
}

TEST_F(Economy, IncomeEveryTwoSecondsFollowsTheWorstOrgan) {
  open("Battlefield");
  ChannelController& registry = *engine().find("Channel")->getComponent<ChannelController>();
  int heartcells = static_cast<int>(registry.celltypediction("heart")->size());
  struct Case {
    int killed;  // heart cells dead in all before the cycle
  };
  // Frames until money next changes (a cycle has run).
  auto untilCycle = [this] {
    float money = table().money;
    int frames = 0;
    // The limit of 200 frames ends the wait if money never changes, as it would not at a health of
    // zero.
    while (table().money == money && frames < 200) {
      run->frames(1);
      ++frames;
    }
    return frames;
  };
  for (Case c : {Case{0}, Case{heartcells / 2}, Case{heartcells * 3 / 4}}) {
    // The cases give totals, so the cells already dead are taken off: with 40 cells the second
    // case kills 20 and the third 30 - 20 = 10 more.
    killHeartCells(engine(), c.killed - (heartcells - Globaldatas::aliveheartCellCounts));
    // This first wait ends on a cycle's own frame, so the next one spans a whole cycle and works
    // with the health after the kills.
    untilCycle();
    float money = table().money;
    float protein = table().protein;
    int frames = untilCycle();
    EXPECT_GE(frames, 120) << "one cycle every 2 s";
    // A cycle needs more than 2 s, so at 60 frames a second it may take one frame over 120.
    EXPECT_LE(frames, 121);
    float h = table().worsthealth;
    EXPECT_FLOAT_EQ(h, registry.getMinumHealthdegree());
    // An upper limit and not an equality, because the registry gives the minimum and another organ
    // may be worse than the heart.
    EXPECT_LE(h, 1.0f - static_cast<float>(c.killed) / static_cast<float>(heartcells) + 1e-4f);
    // At a health of 0.5 a cycle brings 2.5 money and 0.55 protein.
    EXPECT_NEAR(table().money - money, 5.0f * h, 1e-3f) << "h " << h;
    EXPECT_NEAR(table().protein - protein, 1.1f * h, 1e-3f) << "h " << h;
    EXPECT_NEAR(table().tempreture, Thecelltable::tempretureFor(h), 1e-4f);
  }
}

TEST_F(Economy, TemperatureFollowsHealthInThreePieces) {
  struct Case {
    float h;
    float celsius;
  };
  // Flat at 42 up to 0.3, then 25 degrees per unit of health down to 39.5 at 0.4, then 30 per unit
  // down to 36.5 at 0.5, and flat again. So 0.35 gives 42 - 0.05 x 25 = 40.75 and 0.45 gives 39.5
  // - 0.05 x 30 = 38.
  for (Case c : {Case{0.0f, 42.0f}, Case{0.3f, 42.0f}, Case{0.35f, 40.75f}, Case{0.4f, 39.5f},
                 Case{0.45f, 38.0f}, Case{0.5f, 36.5f}, Case{0.9f, 36.5f}}) {
    EXPECT_NEAR(Thecelltable::tempretureFor(c.h), c.celsius, 1e-4f) << c.h;
  }
}

TEST_F(Economy, AmountsShowOneDecimalWithGroupedThousands) {
  struct Case {
    float value;
    const char* shown;
  };
  // 999.96 shows that rounding comes before grouping: it becomes 1000.0 and so gets a separator.
  // -12.25 shows that a half is rounded away from zero.
  for (Case c :
       {Case{0.0f, "0.0"}, Case{5.0f, "5.0"}, Case{1234.5f, "1,234.5"}, Case{999.96f, "1,000.0"},
        Case{1234567.0f, "1,234,567.0"}, Case{-12.25f, "-12.3"}}) {
    EXPECT_EQ(Thecelltable::grouped(c.value), c.shown) << c.value;
  }
}

TEST_F(Economy, ACycleNeedsMoreThanTwoSeconds) {
  vt::Engine engine;
  vt::GameObject& camp = engine.createObject("thecell");
  Thecelltable& book = camp.addComponent<Thecelltable>();
  engine.frame(0.0);
  book.money = 10.0f;
  // 0.0625 is a power of two, so 32 steps add up to exactly 2 s with no rounding error; the next
  // step makes 2.0625 and passes the limit.
  for (int i = 0; i < 32; ++i) engine.frame(0.0625);
  EXPECT_FLOAT_EQ(book.money, 10.0f) << "exactly 2 s is not yet a cycle";
  engine.frame(0.0625);
  // No organ registry: full health.
  EXPECT_FLOAT_EQ(book.money, 15.0f);
  EXPECT_FLOAT_EQ(book.cycletime, 0.0f) << "the excess is dropped";
}

TEST_F(Economy, ReportSamplesEveryTenSeconds) {
  open("Battlefield");
  // With the 60 frames that open has run, 32 s have passed: samples fall at 0, 10, 20 and 30 s,
  // and the one at 40 s is still far off.
  run->frames(60 * 31);
  const auto& samples = engine().find("Canvas")->getComponent<EconomySampler>()->samples();
  ASSERT_EQ(samples.size(), 4u);
  for (size_t i = 0; i < samples.size(); ++i) EXPECT_DOUBLE_EQ(samples[i].t, 10.0 * i);
  EXPECT_GT(samples[3].money, samples[0].money);
}

}  // namespace
