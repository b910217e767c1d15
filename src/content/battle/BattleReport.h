#pragma once

#include <nlohmann/json.hpp>

namespace vt {
class Engine;
}

/// The battle's part of the end-of-run report: outcome, pathogens alive and in the dead pool
/// per antigen type id, organ health and living cells per organ key, and the battle's set-up.
namespace BattleReport {

/// Adds the battle fields when the active scene is a battle (it has the commander).
void fill(vt::Engine& engine, nlohmann::json& report);

}  // namespace BattleReport
