#pragma once

namespace vt {
class Engine;
}

/// The map gestures on their own: the battle map with six macrophages under "thecell", the
/// camera's gestures, the long-press circle and the HUD's gesture widgets, and no pathogens.
/// A place to try the gestures by hand or from a script and to look at the selection rings,
/// the circle and the target dot.
namespace SelectionDemo {

inline constexpr const char* kName = "Selection";

/// Registers the scene.
void registerWith(vt::Engine& engine);

}  // namespace SelectionDemo
