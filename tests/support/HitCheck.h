#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicCollector.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"

// Presses, in thought, the centre of every control on screen and says which ones do not take
// the press themselves. A control is what takes presses (a button, a slider) or a picture the
// HUD reads by name (a medicine row's "select" mark). Controls scrolled out of their list's
// view are left out, and so are those behind a window that holds the screen on purpose (a
// notice, an offer, the pause panel, a medicine or immune cell panel over the map's buttons);
// a control whose centre is off the screen is a fault.
class HitCheck {
 public:
  // One line per control that fails, naming it and what took the press instead.
  static std::vector<std::string> faults(vt::Engine& engine) {
    std::vector<std::string> out;
    vt::Renderer& renderer = engine.service<vt::Renderer>();
    vt::EventSystem& events = engine.service<vt::EventSystem>();
    const vt::Rect screen{0.0f, 0.0f, static_cast<float>(renderer.screenWidth()),
                          static_cast<float>(renderer.screenHeight())};
    for (vt::Canvas* canvas : renderer.canvases()) {
      if (!canvas->gameObject().activeInHierarchy()) continue;
      visit(canvas->gameObject(), [&](vt::GameObject& object) {
        if (!isControl(object)) return;
        std::optional<vt::Rect> rect = vt::RectTransform::screenRect(object);
        if (!rect || rect->width <= 0.0f || rect->height <= 0.0f) return;
        vt::Vec2 centre = rect->center();
        if (std::optional<vt::Rect> view = listView(object); view && !view->contains(centre)) {
          return;
        }
        if (!screen.contains(centre)) {
          out.push_back(pathOf(object) + " is off the screen");
          return;
        }
        vt::GameObject* hit = events.raycast(centre);
        const vt::GameObject* window = windowOf(hit);
        if (window && !within(&object, *window)) return;
        if (!within(hit, object)) {
          out.push_back(pathOf(object) + " is covered by " +
                        (hit ? pathOf(*hit) : std::string("nothing")));
        }
      });
    }
    return out;
  }

  // One line per fault of a card that holds its panel's buttons (the victory or defeat card):
  // the card off the screen, a control of it outside it, or a graphic that is not its own drawn
  // over it.
  static std::vector<std::string> cardFaults(vt::Engine& engine, const vt::GameObject& card) {
    std::vector<std::string> out;
    std::optional<vt::Rect> box = vt::RectTransform::screenRect(card);
    if (!box || !card.activeInHierarchy()) return {pathOf(card) + " is not shown"};
    vt::Renderer& renderer = engine.service<vt::Renderer>();
    const vt::Rect screen{0.0f, 0.0f, static_cast<float>(renderer.screenWidth()),
                          static_cast<float>(renderer.screenHeight())};
    auto inside = [](const vt::Rect& outer, const vt::Rect& inner) {
      return inner.x >= outer.x - 1.0f && inner.y >= outer.y - 1.0f &&
             inner.x + inner.width <= outer.x + outer.width + 1.0f &&
             inner.y + inner.height <= outer.y + outer.height + 1.0f;
    };
    if (!inside(screen, *box)) out.push_back(pathOf(card) + " is not wholly on the screen");
    visit(const_cast<vt::GameObject&>(card), [&](vt::GameObject& object) {
      if (!isControl(object)) return;
      std::optional<vt::Rect> rect = vt::RectTransform::screenRect(object);
      if (rect && !inside(*box, *rect)) out.push_back(pathOf(object) + " lies outside its card");
    });
    std::vector<vt::GraphicEntry> entries;
    vt::GraphicCollector::collect(renderer.canvases(), entries);
    bool after = false;
    for (const vt::GraphicEntry& e : entries) {
      const vt::GameObject& drawn = e.graphic->gameObject();
      if (&drawn == &card) after = true;
      if (!after || within(&drawn, card) || e.graphic->drawnColor().a <= 0.01f) continue;
      vt::Rect overlap = e.rect.intersect(*box);
      if (overlap.width > 0.5f && overlap.height > 0.5f) {
        out.push_back(pathOf(drawn) + " is drawn over " + pathOf(card));
      }
    }
    if (!after) out.push_back(pathOf(card) + " draws nothing");
    return out;
  }

  static std::string pathOf(const vt::GameObject& object) {
    std::string path = object.name();
    for (const vt::GameObject* o = object.parent(); o; o = o->parent()) {
      path = o->name() + "/" + path;
    }
    return path;
  }

 private:
  // The window an element belongs to, if any.
  static const vt::GameObject* windowOf(const vt::GameObject* object) {
    static constexpr std::string_view kWindows[] = {
        "stagenotice", "adpanel",  "settingpanel",    "diepanel", "rewardvideopanel",
        "mdcpanel",    "languages", "immunecellpanel", "win",      "Summary",
        "outcomeveil"};
    for (const vt::GameObject* o = object; o; o = o->parent()) {
      for (std::string_view name : kWindows) {
        if (o->name() == name) return o;
      }
    }
    return nullptr;
  }

  template <class F>
  static void visit(vt::GameObject& object, const F& f) {
    if (!object.activeSelf()) return;
    f(object);
    for (vt::GameObject* child : object.children()) {
      if (child) visit(*child, f);
    }
  }

  static bool isControl(const vt::GameObject& object) {
    for (vt::PointerHandler* handler : object.getComponents<vt::PointerHandler>()) {
      // A list takes drags; its rows are the controls.
      if (handler->isActiveAndEnabled() && handler->takesPresses() &&
          !dynamic_cast<vt::ScrollList*>(handler)) {
        return true;
      }
    }
    const vt::Image* image = object.getComponent<vt::Image>();
    return object.name() == "select" && image && image->raycastTarget;
  }

  static bool within(const vt::GameObject* hit, const vt::GameObject& control) {
    for (const vt::GameObject* o = hit; o; o = o->parent()) {
      if (o == &control) return true;
    }
    return false;
  }

  // The view of the scroll list the object sits in, on screen.
  static std::optional<vt::Rect> listView(const vt::GameObject& object) {
    for (const vt::GameObject* o = object.parent(); o; o = o->parent()) {
      if (o->getComponent<vt::ScrollList>()) return vt::RectTransform::screenRect(*o);
    }
    return std::nullopt;
  }
};
