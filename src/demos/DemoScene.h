#pragma once

#include <nlohmann/json.hpp>

namespace vt {
class Engine;
}

/// A small scene that exercises the frame loop: a spawner makes motes from a template every
/// half second; each mote drifts, is switched off and on again and destroyed by delayed calls.
namespace DemoScene {

inline constexpr const char* kName = "Demo";
inline constexpr const char* kMoteTemplate = "demo/mote";

/// Registers the scene and its template.
void registerWith(vt::Engine& engine);
/// Adds the spawner's counts to the report.
void fillReport(vt::Engine& engine, nlohmann::json& report);

}  // namespace DemoScene
