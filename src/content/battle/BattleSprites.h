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

/// The sprite path of antigen type `type` with the variation suffix `suffix`.
std::string variationPath(std::string_view type, std::string_view suffix);
/// Paints every picture into the engine's atlas unless that has been done. Called when the
/// first battle scene is built, so that starting the game does not wait for it.
void ensurePainted(vt::Engine& engine);

}  // namespace BattleSprites
