/*
 * Builds the three kinds of entry that menus create at run time and registers them as templates.
 * Each builder starts from card(), which makes the root both a panel and a button, then adds a
 * controller, texts and pictures. Pointers to those parts go into the controller's fields, and the
 * button's click is passed on to the controller. Texts start empty and the entry pictures have no
 * sprite yet, so a fresh entry carries no data of its own.
 */
#include "content/menus/MenuTemplates.h"

#include "content/menus/MenuLook.h"
#include "content/menus/MenuSprites.h"
#include "frontend/BreedController.h"
#include "frontend/LevelitemController.h"
#include "frontend/Lgvgitemcontroller.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace MenuTemplates {
namespace {
namespace W = vt::Widgets;
using vt::Color;
using vt::GameObject;

// The root of an entry: a rounded card that is also its button.
vt::Button& card(GameObject& root, float height, const Color& color) {
  vt::RectTransform& rt = W::rect(root);
  rt.sizeDelta = {0.0f, height};
  root.addComponent<vt::Image>("ui/panel").color = color;
  return root.addComponent<vt::Button>();
}

vt::Text& label(GameObject& parent, const std::string& name, float size) {
  vt::Text& text = W::text(parent, name, "", size, MenuLook::kText);
  text.alignment = vt::Text::Align::Left;
  return text;
}

void buildLevelitem(GameObject& root) {
  vt::Button& button = card(root, 200.0f, Color::hex(0x240C18, 0.88f));
  LevelitemController& item = root.addComponent<LevelitemController>();
  GameObject& picture = W::element(root, "picture");
  vt::Image& image = picture.addComponent<vt::Image>();
  image.preserveAspect = true;
  // Pictures and overlays opt out of hit testing so that a press on them reaches the button on the
  // root.
  image.raycastTarget = false;
  W::rect(picture).place({0.0f, 0.5f}, {0.0f, 0.5f}, {16.0f, 0.0f}, {268.0f, 172.0f});
  vt::Text& name = label(root, "name", 38.0f);
  // The margins run left, bottom, right, top: 58 at the bottom clears the time line, which covers
  // 14 to 54, and 70 on the right clears the chevron, which covers 22 to 66.
  W::rect(name.gameObject()).stretch(306.0f, 58.0f, 70.0f, 14.0f);
  // A won stage's best time, under its name.
  vt::Text& best = label(root, "best", 28.0f);
  best.color = Color::hex(0xFFD27A);
  best.wrap = false;
  W::rect(best.gameObject()).place({0.0f, 0.0f}, {0.0f, 0.0f}, {306.0f, 14.0f}, {374.0f, 40.0f});
  best.gameObject().setActive(false);
  MenuLook::icon(root, "chevron", MenuSprites::kChevron, 44.0f, MenuLook::kSoftText);
  // The string has to match the one given to icon() above, because the child found is dereferenced
  // directly.
  W::rect(*root.findChild("chevron"))
      .place({1.0f, 0.5f}, {1.0f, 0.5f}, {-22.0f, 0.0f}, {44.0f, 44.0f});
  // Locked: the card darkens and a padlock sits over the picture.
  GameObject& lock = W::element(root, "lock");
  lock.addComponent<vt::Image>("ui/panel").color = Color::hex(0x0A0206, 0.62f);
  lock.getComponent<vt::Image>()->raycastTarget = false;
  W::rect(lock).stretch();
  vt::Image& padlock =
      MenuLook::icon(lock, "padlock", MenuSprites::kLock, 92.0f, Color::hex(0xF4E2E6));
  // Centred on the picture: its left edge at 16 plus half its width of 268 gives 150.
  W::rect(padlock.gameObject()).place({0.0f, 0.5f}, {0.5f, 0.5f}, {150.0f, 0.0f}, {92.0f, 92.0f});
  item.name_text = &name;
  item.besttext = &best;
  item.levelimg = &image;
  item.lockimg = &lock;
  // The Ref is tested at each click, so a click that finds its controller gone does nothing.
  vt::Ref<LevelitemController> handler = &item;
  button.onClick.connect(item, [handler] {
    if (handler) handler->handleImageClick();
  });
}

void buildBreed(GameObject& root) {
  vt::Button& button = card(root, 104.0f, Color::hex(0x240C18, 0.88f));
  vt::RectTransform& rt = W::rect(root);
  // Both anchors on the middle of the top edge make sizeDelta the full size, which is why the zero
  // width from card() is replaced by 620.
  rt.anchorMin = rt.anchorMax = {0.5f, 1.0f};
  rt.sizeDelta = {620.0f, 104.0f};
  BreedController& breed = root.addComponent<BreedController>();
  // The tint is created before the plate, picture and name so that they draw over it; the check is
  // its child and is shown or hidden with it.
  GameObject& mark = W::element(root, "selected");
  mark.addComponent<vt::Image>("ui/panel").color = Color::hex(0x39B5AE, 0.28f);
  mark.getComponent<vt::Image>()->raycastTarget = false;
  W::rect(mark).stretch();
  vt::Image& check = MenuLook::icon(mark, "check", MenuSprites::kCheck, 60.0f, Color::white());
  W::rect(check.gameObject()).place({1.0f, 0.5f}, {1.0f, 0.5f}, {-24.0f, 0.0f}, {60.0f, 60.0f});
  // A pale plate keeps the darkened picture of an unchosen class legible.
  GameObject& plate = W::element(root, "plate");
  plate.addComponent<vt::Image>("ui/round").color = Color::hex(0xF6D8E0, 0.55f);
  plate.getComponent<vt::Image>()->raycastTarget = false;
  // Plate and picture share the centre x = 70; 92 against 84 leaves a border of 4, and the plate
  // ends at 116, short of the name at 140.
  W::rect(plate).place({0.0f, 0.5f}, {0.5f, 0.5f}, {70.0f, 0.0f}, {92.0f, 92.0f});
  GameObject& picture = W::element(root, "picture");
  vt::Image& image = picture.addComponent<vt::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  W::rect(picture).place({0.0f, 0.5f}, {0.5f, 0.5f}, {70.0f, 0.0f}, {84.0f, 84.0f});
  vt::Text& name = label(root, "name", 42.0f);
  W::rect(name.gameObject()).stretch(140.0f, 10.0f, 100.0f, 10.0f);
  breed.typename_ = &name;
  breed.typeimg = &image;
  breed.selectimg = &mark;
  vt::Ref<BreedController> handler = &breed;
  button.onClick.connect(breed, [handler] {
    if (handler) handler->handleClickOfBreadPanel();
  });
}

void buildLgvgitem(GameObject& root) {
  vt::Button& button = card(root, 86.0f, Color::hex(0x32101F, 0.92f));
  Lgvgitemcontroller& item = root.addComponent<Lgvgitemcontroller>();
  vt::Text& name = label(root, "name", 38.0f);
  W::rect(name.gameObject()).stretch(32.0f, 6.0f, 100.0f, 6.0f);
  GameObject& mark = W::element(root, "mark");
  vt::Image& image = mark.addComponent<vt::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  W::rect(mark).place({1.0f, 0.5f}, {1.0f, 0.5f}, {-28.0f, 0.0f}, {52.0f, 52.0f});
  item.itemname = &name;
  item.selectimg = &image;
  vt::Ref<Lgvgitemcontroller> handler = &item;
  button.onClick.connect(item, [handler] {
    if (handler) handler->handleClickOfCurrentLgvItem();
  });
}

}  // namespace

// Stores the builders without running them. Screens look the entries up by these keys while they
// are being built, so this has to happen first.
void registerWith(vt::Engine& engine) {
  vt::ResourceRegistry& resources = engine.resources();
  resources.addTemplate(kLevelitem, {"levelitem", buildLevelitem});
  resources.addTemplate(kBreed, {"breed", buildBreed});
  resources.addTemplate(kLgvgitem, {"lgvgitem", buildLgvgitem});
}

}  // namespace MenuTemplates
