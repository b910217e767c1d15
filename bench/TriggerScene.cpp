/*
 * Builds the bodies on the first call and returns that same constant scene afterwards. Every value
 * is drawn from one generator in sequence, so adding or moving a draw changes all that follow it.
 */
#include "TriggerScene.h"

#include <cmath>
#include <numbers>
#include <random>

const TriggerScene& TriggerScene::get() {
  static const TriggerScene scene = [] {
    TriggerScene s;
    std::mt19937 random(99);
    auto uniform = [&](float lo, float hi) {
      return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    auto heading = [&](float speed) {
      float a = uniform(0.0f, 2.0f * std::numbers::pi_v<float>);
      return vt::Vec2{std::cos(a) * speed, std::sin(a) * speed};
    };
    for (int i = 0; i < 700; ++i) {
      s.organCells.push_back({uniform(kMinX, kMaxX), uniform(kMinY, kMaxY)});
    }
    // 24 colonies of 50: each bacterium is born next to a random earlier member.
    for (int colony = 0; colony < 24; ++colony) {
      size_t first = s.bacteria.size();
      s.bacteria.push_back(
          {{uniform(kMinX, kMaxX), uniform(kMinY, kMaxY)}, heading(uniform(0.05f, 0.4f))});
      for (int k = 1; k < 50; ++k) {
        // Modulo k picks among the members already stored: k = 3 gives first to first + 2.
        size_t parent = first + static_cast<size_t>(random() % static_cast<unsigned>(k));
        vt::Vec2 offset = heading(uniform(0.12f, 0.2f));
        // The new mover is complete before push_back can reallocate, so its parent is read in
        // time.
        s.bacteria.push_back({s.bacteria[parent].start + offset, heading(uniform(0.05f, 0.4f))});
      }
    }
    for (int i = 0; i < 200; ++i) {
      s.immuneCells.push_back(
          {{uniform(kMinX, kMaxX), uniform(kMinY, kMaxY)}, heading(uniform(0.5f, 1.5f))});
    }
    return s;
  }();
  return scene;
}
