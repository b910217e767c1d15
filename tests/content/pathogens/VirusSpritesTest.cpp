#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/battle/BattleSprites.h"
#include "content/pathogens/VirusSprites.h"
#include "core/Identifiers.h"
#include "pathogens/Infectedcellmark.h"
#include "platform/core/Engine.h"
#include "platform/render/Sprite.h"
#include "support/SpritePixels.h"

namespace {

const std::string_view kViruses[] = {Identifiers::kesa, Identifiers::yigan, Identifiers::kuangquan,
                                     Identifiers::liugan};

const vt::Sprite& sprite(vt::Engine& engine, const std::string& path) {
  const vt::Sprite* found = engine.resources().find<vt::Sprite>(path);
  EXPECT_NE(found, nullptr) << path;
  static const vt::Sprite none{};
  return found ? *found : none;
}

// Pixels covered (alpha above half) in exactly one of two pictures: a difference of outline.
int outlineDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int n = 0;
  for (size_t i = 3; i < a.size() && i < b.size(); i += 4) n += (a[i] > 128) != (b[i] > 128);
  return n;
}

class VirusSpritesTest : public testing::Test {
 protected:
  VirusSpritesTest() { BattleSprites::ensurePainted(engine); }
  std::vector<uint8_t> picture(std::string_view type, std::string_view suffix) {
    return pixels(sprite(engine, BattleSprites::variationPath(type, suffix)));
  }
  vt::Engine engine;
};

TEST_F(VirusSpritesTest, EveryVirusVariationHasItsPictureAndTheTypesDifferInOutline) {
  std::vector<std::string> paths;
  std::vector<std::vector<uint8_t>> pictures;
  for (std::string_view type : kViruses) {
    for (std::string_view variation : Identifiers::variationtypes) {
      paths.push_back(BattleSprites::variationPath(type, variation));
      pictures.push_back(picture(type, variation));
      ASSERT_FALSE(pictures.back().empty()) << paths.back();
    }
  }
  // Any two differ visibly: a type by its silhouette, a variation by its colour and mark.
  for (size_t i = 0; i < pictures.size(); ++i) {
    for (size_t j = i + 1; j < pictures.size(); ++j) {
      EXPECT_GT(differing(pictures[i], pictures[j]), 150) << paths[i] << " / " << paths[j];
    }
  }
  // Told apart by shape alone, without their colours.
  for (size_t i = 0; i < std::size(kViruses); ++i) {
    for (size_t j = i + 1; j < std::size(kViruses); ++j) {
      EXPECT_GT(outlineDifference(picture(kViruses[i], "common"), picture(kViruses[j], "common")),
                500)
          << kViruses[i] << " / " << kViruses[j];
    }
  }
}

TEST_F(VirusSpritesTest, AnInfectedCellMarkCoversTheCellAndShowsWhichVirusIsInside) {
  std::vector<std::vector<uint8_t>> marks;
  for (std::string_view type : kViruses) {
    const vt::Sprite& mark = sprite(engine, Infectedcellmark::spritePath(type));
    ASSERT_TRUE(mark.valid()) << type;
    marks.push_back(pixels(mark));
    int covered = 0;
    for (size_t i = 3; i < marks.back().size(); i += 4) covered += marks.back()[i] > 100;
    // Most of the cell's disc (radius 21 of a 64-pixel picture) is drawn over.
    EXPECT_GT(covered, 1000) << type;
  }
  for (size_t i = 0; i < marks.size(); ++i) {
    for (size_t j = i + 1; j < marks.size(); ++j) EXPECT_GT(differing(marks[i], marks[j]), 40);
  }
}

TEST_F(VirusSpritesTest, CancerCellsFileTheirLooksUnderTheSuffixesTheCommanderChooses) {
  const std::string_view cancer = Identifiers::cancer;
  // The commander shows "intelligent" cells at "common" and "aooc" ones at "velocity".
  EXPECT_EQ(differing(picture(cancer, "common"), picture(cancer, "intelligent")), 0);
  EXPECT_EQ(differing(picture(cancer, "velocity"), picture(cancer, "aooc")), 0);
  for (std::string_view other : {"velocity", "dgrst"}) {
    EXPECT_GT(differing(picture(cancer, "common"), picture(cancer, other)), 150) << other;
  }
  // A cancer cell is not mistaken for any virus by its outline.
  for (std::string_view type : kViruses) {
    EXPECT_GT(outlineDifference(picture(cancer, "common"), picture(type, "common")), 500) << type;
  }
}

}  // namespace
