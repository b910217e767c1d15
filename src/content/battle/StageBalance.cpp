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
}  // namespace

Start startOf(std::string_view scene) {
  if (scene == "Battlefield") return kSkirmish;
  if (scene.size() == 6 && scene.starts_with("Stage") && scene[5] >= '0' && scene[5] <= '9') {
    return kStages[static_cast<size_t>(scene[5] - '0')];
  }
  return kStages[1];
}

}  // namespace StageBalance
