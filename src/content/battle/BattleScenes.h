#pragma once

#include <array>
#include <string_view>

#include "platform/core/Vec.h"

namespace vt {
class Engine;
}

/// The battle scenes: the campaign stages "Stage0" (the tutorial) to "Stage9" and the skirmish
/// battle "Battlefield".
namespace BattleScenes {

/// The antigen type id of each campaign stage scene "Stage" + n (n = 1..9; "" for the
/// tutorial "Stage0").
inline constexpr std::array<std::string_view, 10> kStageAntigen{
    "",        "b_lianqiu",   "b_youmen", "b_putao", "b_shuyi",
    "v_yigan", "v_kuangquan", "v_liugan", "v_kesa",  "o_cancer"};
/// Where the tutorial's first pathogen, a staphylococcus, waits: the first macrophage that kills
/// it stays there, well out of reach of the band the dendritic cell catches later.
inline constexpr float kTutorialPathogenX = -3.9f;
inline constexpr float kTutorialPathogenY = -9.0f;

/// The whole body, at the far end of the zoom (size 27): the tutorial opens here, where its
/// steps point; the other battles open closer (StageBalance::openingView).
inline constexpr vt::Vec3 kCameraStart{0.5f, -12.5f, -10.0f};
inline constexpr float kCameraSize = 27.0f;

/// Registers the eleven battle scenes (after the templates they use).
void registerWith(vt::Engine& engine);

}  // namespace BattleScenes
