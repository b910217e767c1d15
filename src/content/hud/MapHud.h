#pragma once

namespace vt {
class Engine;
class GameObject;
}  // namespace vt

/// The battle HUD's pieces of the map gestures, laid out on the 750-wide reference: the
/// multi-select button (template "multiselection", under "Canvas/Panel" at the right edge), the
/// zoom slider "Canvas/Panel/Slider" (shown in the tutorial only), the target dot
/// "Canvas/dot", the selection rectangle (template "mulselect") and the selected count
/// "Canvas/Panel/selectioncount".
namespace MapHud {

/// Registers the templates "multiselection" and "mulselect".
void registerWith(vt::Engine& engine);
/// Builds the pieces under `canvas` ("Panel" made if missing) and adds `themenus` to it when
/// it has none; the slider drives the camera through `themenus`.
void build(vt::GameObject& canvas);

}  // namespace MapHud
