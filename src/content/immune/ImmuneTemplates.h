#pragma once

#include <string>

namespace vt {
class Engine;
}

/// The immune side's templates: the five cells ("immune/Macrophages", "immune/Naturalkiller",
/// "immune/Dendritic", "immune/Bcell", "immune/Tcell"), their five projectiles and the panel
/// entry "Macrophages", with the animations of the tentacle, the natural killer's burst, the
/// dendritic antenna and the dendritic cell's fade.
namespace ImmuneTemplates {

/// World radius of the detection area of behaviour type `type`.
float reach(const std::string& type);
/// Local radius of the detection collider (the B and T radars are scaled by 3.7).
float radarRadius(const std::string& type);
/// Local scale of the detection object.
float radarScale(const std::string& type);

/// Registers the templates, animations and sprites.
void registerWith(vt::Engine& engine);

}  // namespace ImmuneTemplates
