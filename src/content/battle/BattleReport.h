#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace vt {
class Engine;
}

/// The battle's part of the end-of-run report: outcome, pathogens alive and in the dead pool
/// per antigen type id, organ health and living cells per organ key, and the battle's set-up.
namespace BattleReport {

/// Adds the battle fields when the active scene is a battle (it has the commander).
void fill(vt::Engine& engine, nlohmann::json& report);

/// The living pathogens and the lowest organ health (0 to 1) of the battle on screen, from the
/// same books as the report; none outside a battle. Reads only.
std::optional<std::pair<int, float>> gauges(vt::Engine& engine);

}  // namespace BattleReport
