/*
 * Checks that the walkable area of the battle map agrees with the places where organs and rules
 * put things. Positions from the rules and from the organ layout are tested against BattleMap, and
 * the layout is then checked for cell counts, spread and distance between organs. The brain
 * appears as one field among the others and also as separate bands.
 */
#include <gtest/gtest.h>

#include <limits>

#include "content/battle/BattleMap.h"
#include "content/body/OrganLayout.h"
#include "core/utils.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Commando.h"

namespace {

// Built on the first call and shared by the tests. The overlap test uses the position in this list
// to tell organs apart.
const std::vector<OrganLayout::Field>& fields() {
  static const std::vector<OrganLayout::Field> all{
      OrganLayout::brain,      OrganLayout::leftlung,    OrganLayout::rightlung,
      OrganLayout::heart,      OrganLayout::stomach,     OrganLayout::liver,
      OrganLayout::leftkidney, OrganLayout::rightkidney, OrganLayout::intestine};
  return all;
}

TEST(BattleMap, EveryPlaceTheRulesSendPathogensToIsWalkable) {
  std::vector<vt::Vec2> places{{Antigenmind::parkx, Antigenmind::parky}};
  for (const vt::Vec3& p : utils::originkindlingplist) places.push_back(p.xy());
  for (const vt::Vec3& p : Commando::spawnlocations) places.push_back(p.xy());
  for (const vt::Vec3& p : utils::organcentres) places.push_back(p.xy());
  for (const auto& field : fields()) {
    for (vt::Vec2 p : OrganLayout::cellPositions(field)) places.push_back(p);
  }
  for (vt::Vec2 p : places) EXPECT_TRUE(BattleMap::isWalkable(p)) << p.x << ", " << p.y;
  // These points must be closed. The map reaches from -20 to 20 across and from -40 to 40 up, so y
  // 45 lies outside it altogether.
  EXPECT_FALSE(BattleMap::isWalkable({19.0f, 39.0f}));
  EXPECT_FALSE(BattleMap::isWalkable({0.0f, 45.0f}));
  EXPECT_FALSE(BattleMap::isWalkable({-19.0f, 0.0f}));
}

TEST(BattleMap, MaskCoversTheBoundsAtTheGridSize) {
  int columns = 0;
  int rows = 0;
  // 40 units / 0.25 = 160 columns and 80 / 0.25 = 320 rows.
  std::vector<bool> mask = BattleMap::walkableMask(0.25f, columns, rows);
  EXPECT_EQ(columns, 160);
  EXPECT_EQ(rows, 320);
  // The size is asserted because the lines below index into the mask. It is stored row by row from
  // y -40: the heart's centre is row 125, column 82, so index 125 * 160 + 82 = 20082.
  ASSERT_EQ(mask.size(), 160u * 320u);
  // The cell holding the heart's centre (0.52, -8.57) is open, the top-left corner is not.
  EXPECT_TRUE(mask[static_cast<size_t>((-8.57 + 40) / 0.25) * 160 +
                   static_cast<size_t>((0.52 + 20) / 0.25)]);
  EXPECT_FALSE(mask.back());
  EXPECT_FALSE(mask[0]);
}

TEST(OrganLayout, FieldsHoldTheirCountsAroundTheirCentresWithoutOverlapping) {
  std::vector<std::pair<int, vt::Vec2>> all;
  for (size_t f = 0; f < fields().size(); ++f) {
    std::vector<vt::Vec2> cells = OrganLayout::cellPositions(fields()[f]);
    EXPECT_EQ(static_cast<int>(cells.size()), fields()[f].count) << fields()[f].name;
    for (vt::Vec2 p : cells) {
      float dx = (p.x - fields()[f].centre.x) / fields()[f].radiusx;
      float dy = (p.y - fields()[f].centre.y) / fields()[f].radiusy;
      // 1 would be the edge of the field's ellipse; 1.3 lets a cell lie about 14 % beyond it, as
      // the square root of 1.3 is 1.14.
      EXPECT_LE(dx * dx + dy * dy, 1.3f) << fields()[f].name;
      all.emplace_back(static_cast<int>(f), p);
    }
  }
  float closest = std::numeric_limits<float>::max();
  for (size_t i = 0; i < all.size(); ++i) {
    for (size_t j = i + 1; j < all.size(); ++j) {
      // Only the distance between cells of different fields matters here.
      if (all[i].first == all[j].first) continue;
      closest = std::min(closest, (all[i].second - all[j].second).length());
    }
  }
  EXPECT_GT(closest, 0.3f);
  auto bands = OrganLayout::brainPositions();
  for (const auto& band : bands) EXPECT_EQ(band.size(), 40u);
  EXPECT_LT(bands[0].front().x, bands[4].front().x);
}

}  // namespace
