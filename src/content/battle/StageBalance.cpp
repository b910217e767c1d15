#include "content/battle/StageBalance.h"

#include <array>
#include <string>

namespace StageBalance {
namespace {
// Stage0 (the tutorial) gives protein for every cell its steps ask for, with room for mistakes.
// The campaign stages start with the price of the stage's medicine and a first army, and a
// little more where the pathogen is faster; the skirmish, the only battle that sells CT (800),
// starts richer.
constexpr std::array<Start, 10> kStages{{{450.0f, 120.0f},
                                         {1000.0f, 100.0f},
                                         {1000.0f, 100.0f},
                                         {1000.0f, 100.0f},
                                         {1000.0f, 100.0f},
                                         {1000.0f, 100.0f},
                                         {1000.0f, 100.0f},
                                         {1000.0f, 100.0f},
                                         {1000.0f, 100.0f},
                                         {1100.0f, 100.0f}}};
constexpr Start kSkirmish{1000.0f, 100.0f};
// The tutorial's node stands by the lungs, where its steps are laid out. In every other battle
// it stands in the open torso left of the liver and kidneys, about ten units from every organ,
// so that cells raised there reach any organ in about ten seconds.
constexpr vt::Vec2 kTutorialNode{-3.3f, -11.4f};
constexpr vt::Vec2 kBattleNode{-5.8f, -17.5f};
}  // namespace

Start startOf(std::string_view scene) {
  if (scene == "Battlefield") return kSkirmish;
  if (scene.size() == 6 && scene.starts_with("Stage") && scene[5] >= '0' && scene[5] <= '9') {
    return kStages[static_cast<size_t>(scene[5] - '0')];
  }
  return kStages[1];
}

vt::Vec2 lymphNode(std::string_view scene) {
  return scene == "Stage0" ? kTutorialNode : kBattleNode;
}

}  // namespace StageBalance
