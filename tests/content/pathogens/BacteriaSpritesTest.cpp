#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/pathogens/BacteriaSprites.h"
#include "content/battle/BattleSprites.h"
#include "platform/core/Engine.h"
#include "platform/render/Sprite.h"

namespace {

const char* const kTypes[] = {"b_lianqiu", "b_putao", "b_shuyi", "b_youmen"};
const char* const kVariations[] = {"common", "intelligent", "velocity", "aooc", "dgrst"};

// The sprite's pixels, row by row.
std::vector<uint8_t> pixels(const vt::Sprite& sprite) {
  std::vector<uint8_t> out;
  const std::vector<uint8_t>& page = sprite.page->pixels();
  for (int y = sprite.y; y < sprite.y + sprite.height; ++y) {
    size_t row = (static_cast<size_t>(y) * sprite.page->width() + sprite.x) * 4;
    out.insert(out.end(), page.begin() + row, page.begin() + row + sprite.width * 4);
  }
  return out;
}

// Covered pixels (alpha above half) that differ clearly between two pictures of one size.
int differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int n = 0;
  for (size_t i = 0; i + 3 < a.size(); i += 4) {
    bool covered = a[i + 3] > 128 || b[i + 3] > 128;
    int d = std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) +
            std::abs(a[i + 3] - b[i + 3]);
    n += covered && d > 60 ? 1 : 0;
  }
  return n;
}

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
      ASSERT_EQ(pictures[i].size(), pictures[j].size());
      EXPECT_GT(differing(pictures[i], pictures[j]), 150) << paths[i] << " / " << paths[j];
    }
  }
  for (const char* shot : {"lianqiu_bullet", "Putao_bullets", "shuyi_bullet", "youmen_bullet"}) {
    const vt::Sprite* sprite =
        engine.resources().find<vt::Sprite>(BacteriaSprites::bulletPath(shot));
    ASSERT_NE(sprite, nullptr) << shot;
    EXPECT_TRUE(sprite->valid());
  }
}

}  // namespace
