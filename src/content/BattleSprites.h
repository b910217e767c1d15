#pragma once

#include <string>
#include <string_view>

#include "platform/render/Color.h"

namespace vt {
class Engine;
}

/// The battle's procedural pictures: the body outline and the vessels behind it ("map/..."), a
/// living organ cell tinted per organ and the dead mark ("organs/..."), and every pathogen type
/// in every variation at "varition/<type>/<type>_<suffix>".
namespace BattleSprites {

inline constexpr const char* kBody = "map/body";
inline constexpr const char* kVessels = "map/vessels";
inline constexpr const char* kCell = "organs/cell";
inline constexpr const char* kDeadCell = "organs/deadcell";
/// World size of the organ cell picture, in map units.
inline constexpr float kCellSize = 0.4f;

/// The sprite path of antigen type `type` with the variation suffix `suffix`.
std::string variationPath(std::string_view type, std::string_view suffix);
/// The tint of an organ's living cells, by organ cell tag (brain functions by their tag).
vt::Color organTint(std::string_view tag);
/// Paints every picture into the engine's atlas unless that has been done. Called when the
/// first battle scene is built, so that starting the game does not wait for it.
void ensurePainted(vt::Engine& engine);

}  // namespace BattleSprites
