#pragma once

#include <nlohmann/json.hpp>

/// The report's `infected_cells`: per organ key, the living organ cells that hold a virus.
namespace InfectionReport {

/// Adds `infected_cells` beside `alive_cells` when the scene has an organ registry.
void fill(nlohmann::json& report);

}  // namespace InfectionReport
