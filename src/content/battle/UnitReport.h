#pragma once

#include <nlohmann/json.hpp>

namespace vt {
class Engine;
}

/// The units part of the end-of-run report (asked for with `--report-units`): `units`, every
/// living immune cell with its panel name, map position and selected flag, in order of
/// arrival; and `camera`, the main camera's map position, size (orthographic half-height) and
/// the screen's size in pixels.
namespace UnitReport {

/// Adds `units` (when the scene keeps immune cells) and `camera` (when it has a main camera).
void fill(vt::Engine& engine, nlohmann::json& report);

}  // namespace UnitReport
