#pragma once

namespace vt {
class Engine;
}

/// The stage list scene "Campaign": the header with "Canvas/Frame/header/back" and the ten
/// stage cards "Canvas/Frame/list/Content/stage0" .. "stage9".
namespace CampaignScreen {

inline constexpr const char* kName = "Campaign";

/// Registers the scene.
void registerWith(vt::Engine& engine);

}  // namespace CampaignScreen
