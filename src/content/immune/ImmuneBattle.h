#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace vt {
class Engine;
class GameObject;
}  // namespace vt

/// The immune side of a battle scene: the template container's ten templates, the book of
/// immune cells "thecell" with the scene's starting money and protein, the lymph node, the
/// immune cell panel under "Canvas/Panel" and the HUD component that runs it.
namespace ImmuneBattle {


/// Starting protein of the scene named `scene` ("Stage0".."Stage9", "Battlefield").
float startingProtein(std::string_view scene);

/// Registers the templates, animations and sprites.
void registerWith(vt::Engine& engine);
/// Builds the immune side of the battle scene `scene` under the scene's `canvas`, after the
/// HUD (it takes over the HUD's `themenus` and replaces its stand-in immune cell panel);
/// "thecell" and "Prefabcontainer" must exist.
void build(vt::Engine& engine, vt::GameObject& canvas, std::string_view scene);
/// Adds `immune` and `lymph_nodes` to the report of a battle.
void report(vt::Engine& engine, nlohmann::json& out);

}  // namespace ImmuneBattle
