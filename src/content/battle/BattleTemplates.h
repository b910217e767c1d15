#pragma once

#include <string_view>

namespace vt {
class Engine;
}

/// The battle's templates: one per pathogen type ("lianqiu", "putao", "shuyi", "youmen",
/// "vyigan", "kuangquan", "kesa", "liugan", "cancer", and "hiv" for the reserved type), the
/// pathogen group "group", the touch marker "dot" and the victory button "victorybtn".
namespace BattleTemplates {

/// Registers the templates with the engine's resource registry.
void registerWith(vt::Engine& engine);
/// The template path of an antigen type index (0..9).
std::string_view pathogenPath(int antigenindex);

}  // namespace BattleTemplates
