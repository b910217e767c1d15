#pragma once

namespace vt {
class Engine;
class GameObject;
}  // namespace vt

/// The battle's heads-up display under "Canvas/Panel": the money and protein displays, the
/// temperature and heart rate, the medicine box button, the medicine panel (rows, use button,
/// close button) and the immune cell panel's frame. Also the medicine row template
/// "Antibiotic" and the fog of war on the battle camera.
namespace BattleHud {

/// The temperature a Febrifuge dose holds, °C.
inline constexpr float kFebrifugeTemperature = 36.5f;
/// Where the brain button sits on the map, beside the head (map units).
inline constexpr float kBrainButtonX = 7.4f;
inline constexpr float kBrainButtonY = 0.5f;

/// The body temperature the HUD shows for a temperature from health: held at 36.5 °C while a
/// Febrifuge dose is active on the battle's medicine stack.
float shownTemperature(float fromhealth);

/// Registers the row template.
void registerWith(vt::Engine& engine);
/// Builds the HUD under `canvas` and wires it to "thecell" and "Main Camera" (both built
/// before the canvas); the starting money is the scene's (StageBalance).
void build(vt::GameObject& canvas);

}  // namespace BattleHud
