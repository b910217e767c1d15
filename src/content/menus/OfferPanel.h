#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace vt {
class Engine;
class GameObject;
}  // namespace vt

/// The rewarded-video offer panel (template "adpanel": the offer text, confirm and cancel) and
/// the offers that use it on the menu screens and in battle.
namespace OfferPanel {
/// Name of the template.
inline constexpr const char* kTemplate = "adpanel";
/// Registers the template.
void registerWith(vt::Engine& engine);
/// Makes the offline ad network fail every load with `adsError` when it is not empty.
void configure(vt::Engine& engine, const std::string& adsError);
/// Puts the menu offer of kind `awtp` ("menu_compain", "menu_skirmish") on a screen's canvas.
void addMenuOffer(vt::GameObject& canvas, const std::string& awtp);
/// Puts the battle offers on the battle HUD's canvas.
void addBattleOffer(vt::GameObject& canvas);
/// Adds `offers`: shown, watched and granted per offer kind over the run.
void fill(nlohmann::json& report);
}  // namespace OfferPanel
