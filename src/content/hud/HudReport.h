#pragma once

#include <nlohmann/json.hpp>

namespace vt {
class Engine;
}

/// The HUD's part of the run report: `economy` (a sample every 10 s: t, money, protein,
/// temperature, worst_health) and `medicines` (doses bought, held, used, the doses active with
/// their seconds left, the fog's state and the living drug-resistant pathogens per type id).
namespace HudReport {

/// Adds the fields when the battle HUD exists.
void fill(vt::Engine& engine, nlohmann::json& report);

}  // namespace HudReport
