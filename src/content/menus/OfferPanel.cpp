/*
 * Builds the video offer panel as a template and attaches offers to the menu and battle canvases.
 * A menu canvas gets an AdditionalAds component together with its own instance of the panel, while
 * the battle canvas gets a Battleoffer. configure() can install an ad network that fails, and
 * fill() copies the counts kept by AdspanelController into a report. The template has to be
 * registered before a menu offer is added, or that offer gets no panel.
 */
#include "content/menus/OfferPanel.h"

#include "content/menus/MenuLook.h"
#include "frontend/AdditionalAds.h"
#include "frontend/AdspanelController.h"
#include "frontend/Battleoffer.h"
#include "platform/ads/AdService.h"
#include "platform/ads/OfflineAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace OfferPanel {
namespace {
namespace W = vt::Widgets;

// A dimmed screen with a card in the middle: the offer text over two buttons.
void buildPanel(vt::GameObject& root) {
  root.setName(kTemplate);
  W::rect(root).stretch();
  vt::Image& dim = root.addComponent<vt::Image>();
  dim.color = vt::Color::hex(0x05020A, 0.55f);
  AdspanelController& controller = root.addComponent<AdspanelController>();
  vt::GameObject& card = W::panel(root, "card", vt::Color::hex(0x1E0A16, 0.96f));
  W::rect(card).place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, {620.0f, 380.0f});
  vt::Text& text = W::text(card, "adstext", "", 36.0f, MenuLook::kText);
  W::rect(text.gameObject()).stretch(36.0f, 140.0f, 36.0f, 36.0f);
  controller.adstext = &text;
  vt::Ref<AdspanelController> handler = &controller;
  vt::Button& confirm = W::button(card, "confirm", "\u25B6", MenuLook::kPrimary, 40.0f);
  // Placed 130 either side of the middle, two buttons 220 wide leave a gap of 40; they reach up to
  // 120, below the text that starts at 140.
  W::rect(confirm.gameObject()).place({0.5f, 0.0f}, {0.5f, 0.0f}, {130.0f, 36.0f}, {220.0f, 84.0f});
  confirm.onClick.connect(controller, [handler] {
    if (handler) handler->handleClickOfConfirm();
  });
  vt::Button& cancel = W::button(card, "cancel", "\u2715", MenuLook::kQuiet, 40.0f);
  W::rect(cancel.gameObject()).place({0.5f, 0.0f}, {0.5f, 0.0f}, {-130.0f, 36.0f}, {220.0f, 84.0f});
  cancel.onClick.connect(controller, [handler] {
    if (handler) handler->handleClickOfCancel();
  });
}
}  // namespace

void registerWith(vt::Engine& engine) {
  engine.resources().addTemplate(kTemplate, {kTemplate, buildPanel});
}

void configure(vt::Engine& engine, const std::string& adsError) {
  if (adsError.empty()) return;
  auto network = std::make_unique<vt::OfflineAdNetwork>();
  // Set before the move below, which hands the network over to the service.
  network->loadError = adsError;
  vt::AdService::of(engine).install(std::move(network));
}

void addMenuOffer(vt::GameObject& canvas, const std::string& awtp) {
  vt::Engine& engine = vt::Engine::current();
  AdditionalAds& ads = canvas.addComponent<AdditionalAds>();
  ads.awtp = awtp;
  // Without the template adscomp is not assigned here; the AdditionalAds component stays on the
  // canvas either way.
  if (const vt::Template* made = engine.resources().findTemplate(kTemplate)) {
    ads.adscomp = &engine.instantiate(*made, &canvas);
  }
}

void addBattleOffer(vt::GameObject& canvas) { canvas.addComponent<Battleoffer>(); }

void fill(nlohmann::json& report) {
  // Made an object from the start so that a run without offers reports {} and not null.
  nlohmann::json offers = nlohmann::json::object();
  for (const auto& [kind, tally] : AdspanelController::tally()) {
    offers[kind] = {{"shown", tally.shown}, {"watched", tally.watched}, {"granted", tally.granted}};
  }
  report["offers"] = offers;
}
}  // namespace OfferPanel
