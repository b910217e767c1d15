#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace vt {
class Engine;
}

/// The front end as the game's content: the four menu scenes, their templates and pictures,
/// the ends of a battle, the audio, the language of the run and the front end's report fields.
namespace MenuContent {

/// Puts the front end's static holders back to their program-start state.
void resetStaticHolders();
/// Registers everything. Call after the battle content.
void registerWith(vt::Engine& engine);
/// Adds `scenes` (visited in order), `store` (the persisted keys and values) and `language`.
void fillReport(vt::Engine& engine, nlohmann::json& report);

}  // namespace MenuContent
