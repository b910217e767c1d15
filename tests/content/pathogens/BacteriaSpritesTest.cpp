/*
 * Looks up the painted picture of every pairing of four bacterium types with five variations, then
 * the pellet of each of four shots. The pictures are gathered first and compared afterwards, with
 * paths kept in the same order to name a failing pair. Lookups go by path, so the painting step
 * has to come before them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/battle/BattleSprites.h"
#include "content/pathogens/BacteriaSprites.h"
#include "platform/core/Engine.h"
#include "platform/render/Sprite.h"
#include "support/SpritePixels.h"

namespace {

const char* const kTypes[] = {"b_lianqiu", "b_putao", "b_shuyi", "b_youmen"};
const char* const kVariations[] = {"common", "intelligent", "velocity", "aooc", "dgrst"};

TEST(BacteriaSprites, EveryTypeAndVariationHasItsOwnPictureAndEveryShotItsPellet) {
  vt::Engine engine;
  BattleSprites::ensurePainted(engine);
  std::vector<std::string> paths;
  std::vector<std::vector<uint8_t>> pictures;
  for (const char* type : kTypes) {
    for (const char* variation : kVariations) {
      std::string path = BattleSprites::variationPath(type, variation);
      const vt::Sprite* sprite = engine.resources().find<vt::Sprite>(path);
      ASSERT_NE(sprite, nullptr) << path;
      ASSERT_TRUE(sprite->valid()) << path;
      paths.push_back(path);
      pictures.push_back(pixels(*sprite));
    }
  }
  // Any two differ in a visible share of their pixels: a type by its silhouette, a variation
  // by its colour and its mark.
  for (size_t i = 0; i < pictures.size(); ++i) {
    for (size_t j = i + 1; j < pictures.size(); ++j) {
      // The sizes must match before pixels are compared. Twenty pictures make 190 pairs.
      ASSERT_EQ(pictures[i].size(), pictures[j].size());
      EXPECT_GT(differing(pictures[i], pictures[j]), 150) << paths[i] << " / " << paths[j];
    }
  }
  // One name has a capital and a plural ending; the spellings are lookup keys and must stay as
  // they are.
  for (const char* shot : {"lianqiu_bullet", "Putao_bullets", "shuyi_bullet", "youmen_bullet"}) {
    const vt::Sprite* sprite =
        engine.resources().find<vt::Sprite>(BacteriaSprites::bulletPath(shot));
    ASSERT_NE(sprite, nullptr) << shot;
    EXPECT_TRUE(sprite->valid());
  }
}

}  // namespace
