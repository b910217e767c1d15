// The organ controllers' behaviour with a real HUD around them: symptom bands, darkening,
// defeat, regeneration and the heart's rate, overload and arrest.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OrganWorld.h"
#include "body/Intestinecellstatus.h"
#include "body/Intestinecontroller.h"
#include "body/KidneyCotroller.h"
#include "body/Kidneycellstatus.h"
#include "body/Killercontroller.h"
#include "body/Livercellstatus.h"
#include "body/Livercontroller.h"
#include "body/heartcellstatus.h"
#include "body/heartcontroller.h"
#include "body/stocellstatus.h"
#include "body/stomachcontroller.h"
#include "core/Medistack.h"

namespace {

using bodytest::OrganWorld;
using Strings = std::vector<std::string>;

// Health is alive cells over all cells, so 3 heart cells killed of 20 give 17/20 = 0.85. Rows are
// picked to land inside a band, and the two kidney rows 4 and 5 bracket a limit: 0.8 still posts
// "Nausea", while 0.75 already posts "vomit".
TEST(OrganBands, EachOrganPostsTheNoticesOfTheBandItsHealthFallsInto) {
  // 20 cells: killing k leaves health (20 - k) / 20.
  struct Row {
    const char* organ;
    int killed;
    // The notice row this organ writes to, passed to world.row().
    int index;
    // Compared as a whole vector, so the order of the notices and the absence of extra ones count
    // too.
    Strings notices;
  };
  const std::vector<Row> rows{
      {"heart", 3, 2, {"Chest tightness"}},
      {"heart", 7, 2, {"Coungh", "Shortness of breath"}},
      {"heart", 13, 2, {"Tachycardia"}},
      {"heart", 17, 2, {"~~~stupor"}},
      {"liver", 5, 3, {"vomit", "Diarrhea"}},
      {"liver", 13, 3, {"feel sleepy", "jaundice", "Extreme fatigue"}},
      {"kidney", 4, 6, {"Nausea"}},
      {"kidney", 5, 6, {"vomit"}},
      {"kidney", 15, 6, {"stupor"}},
      // The stomach's (0.6, 0.8] band joins the notices of the band above.
      {"stomach", 5, 4, {"abdominal distention", "Acid reflux", "vomit"}},
      {"intestine", 5, 5, {"Diarrhea", "bowel sound", "Bellyache"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.organ) + " killed " + std::to_string(row.killed));
    // A new world for each row keeps notices and dead cells of one case out of the next.
    OrganWorld world;
    // row.organ is a char pointer, and == on two of those compares addresses. The std::string copy
    // makes the tests below compare text.
    std::string organ = row.organ;
    // Controller and cell types are template arguments fixed at compile time, so the table can
    // only name the organ and this chain picks the matching call.
    if (organ == "heart") world.organ<heartcontroller, heartcellstatus>("Heart", "heartcell", 20);
    if (organ == "liver") world.organ<Livercontroller, Livercellstatus>("Liver", "livercell", 20);
    if (organ == "kidney") {
      world.organ<KidneyCotroller, Kidneycellstatus>("Kidney", "kidneycell", 20, 2);
    }
    if (organ == "stomach") world.organ<stomachcontroller, stocellstatus>("Sto", "stocell", 20);
    if (organ == "intestine") {
      world.organ<Intestinecontroller, Intestinecellstatus>("Gut", "intestinecell", 20);
    }
    world.step(0.05);
    world.kill(row.killed);
    EXPECT_EQ(world.row(row.index), row.notices);
  }
}

TEST(OrganBands, DefeatComesOnceInTheOrgansOwnRangeAndTheLastBandDarkens) {
  {
    // The inner block ends this world's life before the stomach's world is built below.
    OrganWorld world;
    Livercontroller& liver =
        world.organ<Livercontroller, Livercellstatus>("Liver", "livercell", 20);
    world.step(0.05);
    // Kills add up over the calls: 1 leaves 19/20 = 0.95, and 2 more leave 17/20 = 0.85, which
    // crosses 0.9.
    world.kill(1);
    // The first loss below 0.9 brings up the medicine box.
    world.kill(2);
    EXPECT_TRUE(world.medicalbox->activeSelf());
    world.kill(14);  // 3 alive: 0.15
    EXPECT_EQ(world.hud->causes, Strings{"器官触发者肝脏"});
    // Only the colour darkens: red is down to 0.5 at health 0.15 while alpha stays at 1, so the
    // organ does not fade out.
    EXPECT_FLOAT_EQ(liver.imgcomp->color.r, 0.5f);
    EXPECT_FLOAT_EQ(liver.imgcomp->color.a, 1.0f);
    world.kill(3);  // health 0 matches no band: no second call
    EXPECT_EQ(world.hud->causes.size(), 1u);
  }

  // The stomach fails below 0.1 only (one engine at a time).
  OrganWorld other;
  other.organ<stomachcontroller, stocellstatus>("Sto", "stocell", 20);
  other.step(0.05);
  // 2 of 20 alive is exactly 0.1, which the stomach's range leaves out. One more death gives 0.05
  // and the defeat.
  other.kill(18);  // 0.1: not yet
  EXPECT_TRUE(other.hud->causes.empty());
  other.kill(1);
  EXPECT_EQ(other.hud->causes, Strings{"器官触发者胃"});
}

// Health goes 0.3, 0.5, 0.3 here. The first visit to the low band replaces the row with its two
// notices; the second one must leave the row as the middle band wrote it.
TEST(OrganBands, TheIntestinePostsItsLowBandOnlyTheFirstTime) {
  OrganWorld world;
  auto& gut = world.organ<Intestinecontroller, Intestinecellstatus>("Gut", "intestinecell", 10);
  world.step(0.05);
  world.kill(7);  // 0.3
  EXPECT_EQ(world.row(5), (Strings{"Ileus", "Anemia"}));
  EXPECT_FALSE(gut.candivision);
  // Cells 0 and 1 are among the seven killed, so reviving them takes the organ from 3 to 5 alive
  // of 10. Killing the same two again below repeats the drop.
  world.life(0).lifeController(false, "");
  world.life(1).lifeController(false, "");  // 0.5: back up through (0.4, 0.7]
  EXPECT_TRUE(gut.chancetogenerateCancercell);
  world.life(1).lifeController(true, "bybullet");
  world.life(0).lifeController(true, "bybullet");  // 0.3 again: the notices of (0.4, 0.7] stay
  EXPECT_EQ(world.row(5),
            (Strings{"Bloody stool", "Bellyache", "Mucous stool", "nausea", "vomit"}));
}

TEST(OrganRegeneration, OneCellEveryTwentySecondsAndTheLiverStopsWhenItCannotDivide) {
  {
    OrganWorld world;
    Livercontroller& liver =
        world.organ<Livercontroller, Livercellstatus>("Liver", "livercell", 10);
    world.step(0.05);
    world.kill(3);
    // The two steps bracket the twenty-second interval: about 19.5 s after the kills nothing has
    // come back, and one second later exactly one cell has.
    world.step(19.5);
    EXPECT_EQ(world.dead(), 3);
    world.step(1.0);
    EXPECT_EQ(world.dead(), 2);
    EXPECT_FALSE(world.life(0).iskilled);  // the first dead cell in list order
    EXPECT_EQ(Globaldatas::aliveLiverCellCounts, 8);

    // Set by hand, because 8 of 10 alive is too healthy to show the stop otherwise. The 45 s that
    // follow span two more intervals, so a liver still dividing would be down to no dead cells.
    liver.candivision = false;
    world.step(45.0);
    EXPECT_EQ(world.dead(), 2);
  }

  // The kidneys never stop.
  OrganWorld kidneys;
  auto& kidney = kidneys.organ<KidneyCotroller, Kidneycellstatus>("Kidney", "kidneycell", 10, 2);
  kidneys.step(0.05);
  kidneys.kill(8);
  EXPECT_TRUE(kidney.candivision);
  // Two full intervals fit into 40.5 s, so the dead go from 8 to 6 although only 2 of 10 cells
  // were alive at the start.
  kidneys.step(40.5);
  EXPECT_EQ(kidneys.dead(), 6);
}

TEST(OrganBands, TheKidneysDarkenEachKidneyByItsOwnFractionOnceMonitored) {
  OrganWorld world;
  auto& kidney = world.organ<KidneyCotroller, Kidneycellstatus>("Kidney", "kidneycell", 20, 2);
  // The scene fields are filled by hand: the left kidney is the parent of the first cell, and its
  // picture is the organ's own image, whose colour can then be read back.
  kidney.leftkidney = world.cells.front()->parent();
  kidney.lftspr = kidney.imgcomp;
  world.step(0.05);
  world.kill(15);  // 0.25: not monitored yet
  EXPECT_FALSE(kidney.startmonitor);
  world.kill(2);  // 0.15: monitored, and the defeat
  EXPECT_TRUE(kidney.startmonitor);
  EXPECT_EQ(world.hud->causes, Strings{"器官触发者肾脏"});
  world.step(3.1);
  // 3 of 20 alive: (0.15 - 0.1) x 10, drawn as it is.
  EXPECT_NEAR(kidney.lftspr->color.r, 0.5f, 1e-5f);
}

// The heart rate from health; the rate the vital signs show follows.
TEST(HeartRate, FollowsTheHealthAndTheMedicines) {
  struct Row {
    int alive;
    // Health 0.9 gives 31.388885 - 27.5 = 3.88889, then 0.5 / 3.88889 = 0.12857, and 60 / (0.4 +
    // 0.12857) = 113.51. Health 0.45 gives 1 - 0.33333 = 0.66667, then 0.5 / 0.66667 = 0.75, and
    // 60 / 1.25 = 48.
    float rate;
  };
  // 100 cells.
  // 60 / (0.5 / 1.25 + 0.5 / (31.388885 - 30.55555 h)) above 0.7, 133.3 in (0.6, 0.7],
  // 60 / (0.5 + 0.5 / (2.22222 h - 0.33333)) in (0.3, 0.6], 30 in (0.2, 0.3], else 60.
  const std::vector<Row> rows{{100, 60.0f},  {90, 113.51f}, {80, 127.12f}, {76, 130.09f},
                              {65, 133.33f}, {60, 60.0f},   {45, 48.0f},   {38, 40.59f},
                              {25, 30.0f},   {15, 60.0f}};
  OrganWorld world;
  heartcontroller& heart = world.organ<heartcontroller, heartcellstatus>("Heart", "heartcell", 100);
  world.step(0.05);
  // Has to be set before the loop, which reads each new rate back from this body as well.
  heart.bcer = world.body;
  for (const Row& row : rows) {
    // Kills only the difference to the cells already dead: going from 90 to 80 alive gives 100 -
    // 80 - 10 = 10. The rows must therefore be in falling order of alive cells.
    world.kill(100 - row.alive - world.dead());
    EXPECT_NEAR(heart.currentheartrate, row.rate, 0.05f) << row.alive;
    // The body gets whole beats with the fraction cut off, so 113.51 shows as 113.
    EXPECT_EQ(world.body->heartbeat, std::trunc(heart.currentheartrate));
  }

  std::vector<std::string> stack;
  // The stack is captured by reference, so each assignment to it below changes what the next
  // handleMediEffect call sees.
  world.body->medicineactive = [&](std::string_view name) {
    for (const std::string& entry : stack) {
      // Entries carry a suffix after the medicine's name, hence the substring search.
      // isActiveEntry then decides whether the entry still counts.
      if (entry.find(name) != entry.npos && Medistack::isActiveEntry(entry)) return true;
    }
    return false;
  };
  // Setting the rate directly separates the medicines from the health formula. Epinephrine alone
  // gives 130, and with both active Betaloc's 60 wins.
  heart.currentheartrate = 100.0f;
  stack = {"Epinephrine_on"};
  heart.handleMediEffect(false);
  EXPECT_EQ(heart.currentheartrate, 130.0f);
  stack = {"Epinephrine_on", "Betaloc_on"};
  heart.handleMediEffect(false);
  EXPECT_EQ(heart.currentheartrate, 60.0f);
  heart.currentheartrate = 0.0f;
  heart.handleMediEffect(false);
  EXPECT_EQ(heart.currentheartrate, 0.0f);  // Betaloc cannot restart a stopped heart
  // An entry marked done no longer acts: with Betaloc still counted, the result would not be
  // Epinephrine's 130.
  stack = {"Betaloc_on_done", "Epinephrine_on"};
  heart.handleMediEffect(false);
  EXPECT_EQ(heart.currentheartrate, 130.0f);  // Epinephrine does
}

TEST(HeartRate, OverloadStopsTheHeartAndALongArrestSendsTheSecondBand) {
  OrganWorld world;
  // The band has to exist before the step below, in which the heart starts and hides it.
  vt::GameObject& band = world.engine.createObject("Killer2");
  Killercontroller& killer = band.addComponent<Killercontroller>();
  heartcontroller& heart = world.organ<heartcontroller, heartcellstatus>("Heart", "heartcell", 100);
  world.step(0.05);
  EXPECT_FALSE(band.activeSelf());  // the heart hides it when it starts
  heart.bcer = world.body;

  world.kill(35);  // 0.65: 133 a minute, an overload
  EXPECT_TRUE(heart.isOverload);
  // The overload limit of about 30 s is bracketed: still beating after 29.5 s, stopped after 30.5
  // s.
  world.step(29.5);
  EXPECT_GT(heart.currentheartrate, 0.0f);
  world.step(1.0);
  EXPECT_TRUE(heart.isstopbeat);
  EXPECT_EQ(world.body->heartbeat, 0.0f);
  // The arrest has its own limit of about 30 s, counted from the stop and not from the overload.
  // The band is still hidden after these 29 s and is out 1.5 s later.
  world.step(29.0);
  EXPECT_FALSE(band.activeSelf());
  world.step(1.5);
  EXPECT_TRUE(band.activeSelf());
  EXPECT_TRUE(killer.startmove);
  world.step(1.0);
  EXPECT_GT(band.transform().position().y, Killercontroller::kStartposition.y);

  // Epinephrine restarts the heart at 130: the arrest ends and the band goes home.
  world.body->medicineactive = [](std::string_view name) { return name == "Epinephrine"; };
  // A few frames are enough, since the medicine acts in the running heart without a direct call to
  // handleMediEffect.
  world.step(0.1);
  EXPECT_EQ(heart.currentheartrate, 130.0f);
  EXPECT_FALSE(heart.isstopbeat);
  EXPECT_FALSE(band.activeSelf());
  EXPECT_FALSE(killer.startmove);
  EXPECT_FLOAT_EQ(band.transform().position().y, Killercontroller::kStartposition.y);
}

}  // namespace
