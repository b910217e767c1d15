#pragma once

#include <nlohmann/json.hpp>

namespace vt {
class Engine;
}

/// The body's part of the end-of-run report: the vital signs, the notice line's symptoms and,
/// once the body has failed, the defeat with its cause and game time.
namespace BodyReport {

/// Adds `temperature`, `heartbeat`, `symptoms` and, after a defeat, `outcome` "defeat" with
/// `defeat_cause` (the text the failing organ gave), `defeat_organ` (its organ key) and
/// `defeat_time` (game seconds). Does nothing outside a battle.
void fill(vt::Engine& engine, nlohmann::json& report);
/// Whether the active battle has been lost.
bool defeated(vt::Engine& engine);

}  // namespace BodyReport
