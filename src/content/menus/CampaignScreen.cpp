/*
 * Registers the stage list scene with a builder that sets up backdrop, frame, header and scroll
 * list, then hands the list's content, the card template and the lock object to a CompaignManager
 * on the canvas. The back button and the back key both end in that manager's handleBackClick, so
 * leaving works the same either way.
 */
#include "content/menus/CampaignScreen.h"

#include "content/menus/MenuBackKey.h"
#include "content/menus/MenuLook.h"
#include "content/menus/MenuSprites.h"
#include "content/menus/MenuTemplates.h"
#include "content/menus/OfferPanel.h"
#include "core/Language.h"
#include "frontend/CompaignManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayout.h"
#include "platform/ui/Widgets.h"

namespace CampaignScreen {
namespace {
namespace W = vt::Widgets;

void build() {
  vt::Engine& engine = vt::Engine::current();
  // Registers the stage pictures only while the atlas lacks them, so coming back to this scene
  // does not repeat the work.
  MenuSprites::ensureStagePictures(engine);
  MenuLook::buildAudio();
  MenuLook::buildBackdrop(23, 30);
  vt::GameObject& frame = MenuLook::buildScreen();
  vt::GameObject& canvas = *frame.parent();
  CompaignManager& manager = canvas.addComponent<CompaignManager>();

  vt::Button* back = nullptr;
  vt::Text& title = MenuLook::buildHeader(frame, back);
  title.text = Language::getTextTranslate("menu0");
  // The callbacks hold a Ref and test it before the call, so they do nothing once the manager is
  // gone.
  vt::Ref<CompaignManager> handler = &manager;
  back->onClick.connect(manager, [handler] {
    if (handler) handler->handleBackClick();
  });
  canvas.addComponent<MenuBackKey>().back = [handler] {
    if (handler) handler->handleBackClick();
  };

  vt::ScrollList& list = W::scrollList(frame, "list", vt::Color::hex(0x140810, 0.0f));
  // The 186 leaves 20 units under the header's rule, which ends at 160 + 6 = 166.
  W::rect(list.gameObject()).stretch(26.0f, 24.0f, 26.0f, 186.0f);
  vt::VerticalLayout* layout = list.content->getComponent<vt::VerticalLayout>();
  layout->spacing = 18.0f;
  layout->paddingLeft = layout->paddingRight = 0.0f;

  vt::GameObject& lock = W::element(canvas, "thelock");
  lock.setActive(false);
  manager.itemprefab = engine.resources().findTemplate(MenuTemplates::kLevelitem);
  manager.scrollContent = list.content.get();
  manager.thelock = &lock;
  OfferPanel::addMenuOffer(canvas, "menu_compain");
}

}  // namespace

void registerWith(vt::Engine& engine) {
  engine.scenes().registerScene(kName, [](vt::Scene&) { build(); });
}

}  // namespace CampaignScreen
