#include "content/battle/StageBalance.h"

#include <array>
#include <optional>
#include <string>

#include "content/battle/BattleScenes.h"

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
// where its steps are laid out; by the lungs and heart (lungs first; helicobacter's stomach
// below it and rabies' brain above it are as near, and fit one opening view with it), in the
// open torso left of the liver and kidneys, about ten units from every organ (liver, the cancer
// that goes everywhere), or below the kidneys, beside the intestine. Every place lies on the
// walkable body, clear of the organs' fields, labels and the HUD at the opening view.
constexpr vt::Vec2 kByTheLungs{-3.3f, -11.4f};
constexpr vt::Vec2 kInTheTorso{-5.8f, -17.5f};
constexpr vt::Vec2 kByTheIntestine{-5.2f, -25.5f};
constexpr std::array<vt::Vec2, 10> kNodes{kByTheLungs, kByTheLungs,   kByTheLungs,
                                          kByTheIntestine, kByTheLungs,  kInTheTorso,
                                          kByTheLungs,     kInTheTorso,  kByTheIntestine,
                                          kInTheTorso};

// The opening views. At size 10 the view is 20 units high and 11.25 wide on a 540 x 960 screen,
// 48 pixels a unit: a lung, liver or intestine cell (0.42 to 0.47 units as drawn) is 20 to 23
// pixels, a finger's width. The view is centred so that the organ the stage's pathogen goes for
// first and the lymph node are both on the map, below the top bars. The tutorial keeps the
// whole body, where its steps point.
constexpr float kCloseSize = 10.0f;
constexpr View kWholeBody{{BattleScenes::kCameraStart.x, BattleScenes::kCameraStart.y},
                          BattleScenes::kCameraSize};
constexpr View kLungs{{-0.5f, -8.5f}, kCloseSize};       // lungs and heart, the node below
constexpr View kStomach{{1.5f, -17.5f}, kCloseSize};     // stomach and liver, the node above
constexpr View kIntestine{{-0.7f, -22.5f}, kCloseSize};  // intestine and kidneys
constexpr View kLiver{{-1.5f, -16.0f}, kCloseSize};      // the liver, the node beside it
constexpr View kBrain{{-0.5f, -3.0f}, kCloseSize};       // brain and lungs, the node below
constexpr View kTorso{{-1.0f, -15.0f}, kCloseSize};      // lungs' foot to the intestine's top
constexpr std::array<View, 10> kViews{kWholeBody, kLungs, kStomach, kIntestine, kLungs,
                                      kLiver,     kBrain, kTorso,   kIntestine, kTorso};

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

View openingView(std::string_view scene) {
  if (scene == "Battlefield") return kTorso;
  return kViews[stageOf(scene).value_or(1)];
}

vt::Vec2 lymphNode(std::string_view scene) {
  if (scene == "Battlefield") return kInTheTorso;
  return kNodes[stageOf(scene).value_or(1)];
}

}  // namespace StageBalance
