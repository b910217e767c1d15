#pragma once

#include <nlohmann/json.hpp>

namespace vt {
class Engine;
}

/// The battle's course in the end-of-run report: `timeline` (a sample every 5 s of battle
/// time: `t`, `pathogens` per type id, `immune` per panel name, `organs` per organ key,
/// `lowest_health`, `temperature`, `heartbeat`, `money`, `protein`), `timeline_events` and
/// `totals` (the books at the end, or now while the battle goes on).
namespace TimelineReport {

/// Adds the three fields while a battle is being recorded.
void fill(vt::Engine& engine, nlohmann::json& report);

}  // namespace TimelineReport
