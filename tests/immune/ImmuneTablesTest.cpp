/*
 * Checks the fixed figures and small calculations behind the immune cells: the records of the five
 * kinds with their look-ups by name, the identifiers of stack items, and the angle that turns a
 * projectile toward its target. No stage or engine is built; static functions are called and
 * compared with tables written out here. A deliberate change to a figure therefore has to be made
 * in both places.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "immune/Cellpropertys.h"
#include "immune/Specificcellfunction.h"
#include "immune/StackListItem.h"

namespace {

// One row of expected values. The kind has two names that cannot be swapped: type is the key for
// recordOf, panel the key for indexOf and priceOf.
struct Figures {
  const char* type;
  const char* panel;
  int index;
  float generatetime, killpower, speed;
  int maxcounts;
  float radius, lifetime, blood, firedistance, particularfd;
  int price;
};

TEST(Cellpropertys, RecordsHoldTheFiguresOfEachKind) {
  const Figures table[] = {
      {"macrophage", "Macrophages", 0, 5, 10, 0.5f, 8, 0.13f, 120, 100, 3, 0, 5},
      {"naturalkiller", "Naturalkiller", 1, 4, 6, 1, 8, 0.1f, 100, 70, 1.12f, 0, 4},
      {"dendritic", "Dendritic", 2, 4, 2, 0.8f, 8, 0.13f, 60, 50, 1.3499999f, 0, 6},
      {"bcellpty", "Bcell", 3, 4, 2, 0.8f, 8, 0.13f, 60, 50, 4.17f, 0, 8},
      {"tcellpty", "Tcell", 4, 4, 2, 1, 8, 0.13f, 60, 50, 4.17f, 4.17f, 9},
  };
  EXPECT_TRUE(Cellpropertys::invoker);
  for (const Figures& f : table) {
    SCOPED_TRACE(f.type);
    const Propertylist* p = Cellpropertys::recordOf(f.type);
    // Fatal, because p is dereferenced below.
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->index, f.index);
    // Floats are compared exactly, which works because both sides are the same single-precision
    // values with no arithmetic between.
    EXPECT_EQ(p->generatetime, f.generatetime);
    EXPECT_EQ(p->killpower, f.killpower);
    EXPECT_EQ(p->speed, f.speed);
    EXPECT_EQ(p->maxcounts, f.maxcounts);
    EXPECT_EQ(p->radius, f.radius);
    EXPECT_EQ(p->lifetime, f.lifetime);
    EXPECT_EQ(p->blood, f.blood);
    EXPECT_EQ(p->firedistance, f.firedistance);
    EXPECT_EQ(p->particularfd, f.particularfd);
    EXPECT_EQ(p->organcelltag, std::vector<std::string>{"livercell"});
    EXPECT_EQ(Cellpropertys::indexOf(f.panel), f.index);
    EXPECT_EQ(Cellpropertys::priceOf(f.panel), f.price);
  }
  // The dendritic reach is one single-precision step below 1.35.
  EXPECT_EQ(Cellpropertys::dendritic.firedistance, std::nextafter(1.35f, 0.0f));
  EXPECT_NE(Cellpropertys::dendritic.firedistance, 1.35f);
  // Names that are none of the five find nothing.
  for (const char* stray : {"macrophage", "Naturalkillers", "", "tcell"}) {
    EXPECT_EQ(Cellpropertys::celltype2idx.count(stray), 0u) << stray;
    EXPECT_EQ(Cellpropertys::indexOf(stray), -1) << stray;
    EXPECT_EQ(Cellpropertys::priceOf(stray), -1) << stray;
  }
  EXPECT_EQ(Cellpropertys::recordOf("Macrophages"), nullptr);
  // A new record starts at zero with the one default tag.
  Propertylist fresh;
  EXPECT_EQ(fresh.speed, 0.0f);
  EXPECT_EQ(fresh.organcelltag, std::vector<std::string>{"livercell"});
}

TEST(StackListItem, IdentifiersAreFreshVersionFourIdentifiersInStandardForm) {
  // The fixed seed repeats the same run each time, and one source shared by all 200 calls keeps
  // advancing, which is what makes the identifiers differ.
  std::mt19937_64 source(42);
  // 8-4-4-4-12 lower-case hex digits, version 4, RFC 4122 variant.
  auto standard = [](const std::string& g) {
    // Has to come first, as positions 14 and 19 are read below.
    if (g.size() != 36) return false;
    for (size_t i = 0; i < g.size(); ++i) {
      bool dash = i == 8 || i == 13 || i == 18 || i == 23;
      // Rejects both a missing dash and one in the wrong place.
      if (dash != (g[i] == '-')) return false;
      if (!dash && std::string("0123456789abcdef").find(g[i]) == std::string::npos) return false;
    }
    return g[14] == '4' && std::string("89ab").find(g[19]) != std::string::npos;
  };
  std::set<std::string> seen;
  for (int k = 0; k < 200; ++k) {
    StackListItem item = StackListItem::make(k % 5, source);
    EXPECT_TRUE(standard(item._guid)) << item._guid;
    EXPECT_EQ(item._buildingtime, 0.5f);
    EXPECT_EQ(item._typeindex, k % 5);
    seen.insert(item._guid);
  }
  EXPECT_EQ(seen.size(), 200u);
}

TEST(Specificcellfunction, ProjectilesTurnTowardTheirTarget) {
  struct Case {
    float dx, dy, degrees;
  };
  // Degrees run counter-clockwise from the positive x axis. Straight left is -180 and not 180, the
  // length of the offset plays no part, as (-2, 2) gives 135, and a target at zero distance gives
  // 0.
  const Case cases[] = {{0, -1, -90}, {0, 1, 90},   {1, 0, 0},    {-1, 0, -180},
                        {1, 1, 45},   {1, -1, -45}, {-2, 2, 135}, {0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Specificcellfunction::aimAngle(c.dx, c.dy), c.degrees, 1e-4f)
        << c.dx << "," << c.dy;
  }
}

}  // namespace
