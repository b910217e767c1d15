#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vt {
class Engine;
class GameObject;
}  // namespace vt

/// The defeat panel template: a dark panel over the whole HUD with a flat pulse trace and the
/// picture of the organ that failed, marked dead. Its look is the same in every language.
namespace DefeatPanel {

/// Resource path of the template.
inline constexpr const char* kTemplate = "diepanel";

/// Registers the template.
void registerWith(vt::Engine& engine);
/// Shows the organ named by a defeat cause ("器官触发者心脏", ...) on a defeat panel: its cell
/// picture on a panel made from this template, its name in the player's language in the text
/// "card/cause" of the outcome panel.
void showCause(vt::GameObject& panel, const std::string& cause);
/// A defeat cause as the organs give it, the organ key it names, that organ's cell sprite and
/// the translation key of its name.
struct Cause {
  std::string_view text;
  std::string_view organ;
  std::string_view sprite;
  std::string_view name;
};
/// The line naming the failed organ in the current language ("" for an unknown cause).
std::string causeLine(std::string_view cause);
/// Every cause the organs give.
const std::array<Cause, 7>& causes();
/// The cause with `text`, or null for another text.
const Cause* findCause(std::string_view text);
/// The organ cell sprite for a defeat cause; the brain's for an unknown one.
std::string_view causeSprite(std::string_view cause);

}  // namespace DefeatPanel
