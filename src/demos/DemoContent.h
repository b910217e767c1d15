#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace vt {
class Engine;
}

/// The scenes that show the engine rather than the game: the widget gallery and the demo scene.
namespace DemoContent {

/// Registers the gallery and demo scenes. Call once after the engine is made, before the game.
void registerWith(vt::Engine& engine);
/// Adds the demo scene's own fields to the report when it is the active scene.
void fillReport(vt::Engine& engine, nlohmann::json& report);
/// The scene a headless run without --scene starts in.
std::string demoScene();

}  // namespace DemoContent
