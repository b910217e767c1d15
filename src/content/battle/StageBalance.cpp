#include "content/battle/StageBalance.h"

#include <array>
#include <optional>
#include <string>

namespace StageBalance {
namespace {
// Stage0 (the tutorial) gives protein for every cell its steps ask for, with room for mistakes.
// The first two bacteria stages start with the price of their medicine twice over and a first
// army of about twenty cells; staphylococcus (which goes for the intestine, brain and heart at
// once) and plague (the fastest, whose shots kill immune cells) start with several doses and a
// larger army. The virus stages start short of a dose: the first minute is held with cells
// alone while the money comes in (influenza, in three organs at once, a little less short).
// Cancer, which multiplies in every organ and is the last stage, starts with the most. The
// skirmish starts with two doses. docs/campaign.md gives the figures these were chosen by.
constexpr std::array<Start, 10> kStages{{{450.0f, 120.0f},
                                         {1000.0f, 100.0f},
                                         {1000.0f, 100.0f},
                                         {2500.0f, 200.0f},
                                         {3500.0f, 350.0f},
                                         {300.0f, 100.0f},
                                         {300.0f, 100.0f},
                                         {500.0f, 100.0f},
                                         {300.0f, 100.0f},
                                         {5000.0f, 600.0f}}};
constexpr Start kSkirmish{1000.0f, 100.0f};
// Where the lymph node stands: near the organ the stage's pathogen goes for first, so that the
// first cells meet the first colony in a few seconds. The tutorial's node stands by the lungs,
// where its steps are laid out; by the lungs and heart (lungs first), in the open torso left of
// the liver and kidneys, about ten units from every organ (stomach, liver, the brain, the cancer
// that goes everywhere), or below the kidneys, beside the intestine. Every place lies on the
// walkable body, clear of the organs' fields, labels and the HUD at the opening view.
constexpr vt::Vec2 kByTheLungs{-3.3f, -11.4f};
constexpr vt::Vec2 kInTheTorso{-5.8f, -17.5f};
constexpr vt::Vec2 kByTheIntestine{-5.2f, -25.5f};
constexpr std::array<vt::Vec2, 10> kNodes{kByTheLungs, kByTheLungs,   kInTheTorso,
                                          kByTheIntestine, kByTheLungs,  kInTheTorso,
                                          kInTheTorso,     kInTheTorso,  kByTheIntestine,
                                          kInTheTorso};

// The stage number of a campaign scene name, or none.
std::optional<size_t> stageOf(std::string_view scene) {
  if (scene.size() == 6 && scene.starts_with("Stage") && scene[5] >= '0' && scene[5] <= '9') {
    return static_cast<size_t>(scene[5] - '0');
  }
  return std::nullopt;
}
}  // namespace

Start startOf(std::string_view scene) {
  if (scene == "Battlefield") return kSkirmish;
  return kStages[stageOf(scene).value_or(1)];
}

vt::Vec2 lymphNode(std::string_view scene) {
  if (scene == "Battlefield") return kInTheTorso;
  return kNodes[stageOf(scene).value_or(1)];
}

}  // namespace StageBalance
