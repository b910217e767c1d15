#pragma once

namespace vt {
class Engine;
}

/// The entries the menu screens make at run time: a stage card of the stage list, a pathogen
/// class panel of the skirmish setup and a language entry of the settings screen.
namespace MenuTemplates {

inline constexpr const char* kLevelitem = "menus/levelitem";
inline constexpr const char* kBreed = "menus/breed";
inline constexpr const char* kLgvgitem = "menus/lgvgitem";

/// Registers the three templates.
void registerWith(vt::Engine& engine);

}  // namespace MenuTemplates
