#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

namespace vt {
class Engine;
}
struct LaunchSettings;

/// The authored game as the app sees it: registers every scene and template with the engine,
/// and adds the game's fields to the end-of-run report.
namespace GameContent {

/// Registers scenes, templates and resources. Call once after the engine is made.
void registerAll(vt::Engine& engine, const LaunchSettings& options);
/// Whether the run's battle is over for good (the body failed, or the battle was won); a
/// headless run then ends.
bool runEnded(vt::Engine& engine);
/// Whether the battle on screen has been won.
bool victorious(vt::Engine& engine);
/// Adds the game's state (outcome, pathogens, organs, ...) to the report.
void fillReport(vt::Engine& engine, nlohmann::json& report);
/// Opens the summary of the battle in the active scene over everything; false outside a battle.
bool showSummary(vt::Engine& engine);
/// The battle shown when the game is started without a display.
std::string demoBattleScene();
/// The scene a run without --scene opens (the first battle until the menus exist).
std::string windowScene();

}  // namespace GameContent
