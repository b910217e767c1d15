/*
 * Sends presses, moves and releases into small UI trees and checks which element is hit, who hears
 * the click and what pointer input is left for the map. Positions are written in canvas units and
 * turned into pixels before they reach the event system. The nested scene records a click from two
 * sides, a counter fed by the button and a list of names fed by the canvas, so a test can tell the
 * handler that ran from the element that was pressed. The scroll list tests build their own tree,
 * because there the hit depends on the scroll position and on the list's window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"

namespace {
using vt::Vec2;

// A panel holding a button whose label and icon sit inside it, and a plain picture.
struct NestedUi : UiScene {
  // Raw pointers filled in by the constructor; destroying an element does not clear its pointer
  // here.
  vt::GameObject* panel;
  vt::GameObject* button;
  vt::GameObject* icon;
  vt::GameObject* label;
  vt::GameObject* picture;
  // Names of the elements the canvas reported as clicked, in order.
  std::vector<std::string> clicked;
  int buttonClicks = 0;

  NestedUi() {
    // Each box is placed from its parent's corner: the button at {50, 50} in a panel at {100, 100}
    // starts at (150, 150) on the canvas, and its icon at {10, 10} starts at (160, 160).
    panel = &box(*canvas, "panel", {100, 100}, {500, 400});
    panel->addComponent<vt::Image>();
    button = &box(*panel, "button", {50, 50}, {300, 120});
    button->addComponent<vt::Image>();
    // This handler and the canvas's below capture this, so a NestedUi must stay where it was
    // built; a copy's clicks would be counted in the first one.
    button->addComponent<vt::Button>().onClick.connect([this] { ++buttonClicks; });
    icon = &box(*button, "icon", {10, 10}, {60, 60});
    icon->addComponent<vt::Image>();
    label = &box(*button, "label", {80, 10}, {200, 100});
    label->addComponent<vt::Text>("Go");
    picture = &box(*panel, "picture", {50, 250}, {100, 100});
    picture->addComponent<vt::Image>();
    canvas->getComponent<vt::Canvas>()->onPointerClick.connect(
        [this](vt::GameObject& element) { clicked.push_back(element.name()); });
    frame();
  }
  // The centre of canvas-unit point `units` in pixels.
  Vec2 at(Vec2 units) { return pixels(units); }
};

TEST(EventSystemTest, RaycastFindsTheDeepestTargetAndSkipsWhatCannotBeHit) {
  NestedUi ui;
  vt::EventSystem& events = ui.engine.service<vt::EventSystem>();
  struct Case {
    Vec2 units;
    const char* expected;
  };
  // Panel at (100,100), button at (150,150)-(450,270), icon (160,160)-(220,220),
  // label (230,160)-(430,260) but texts are not targets; picture (150,350)-(250,450).
  const Case cases[] = {
      {{190, 190}, "icon"},  {{300, 200}, "button"}, {{200, 400}, "picture"},
      {{500, 450}, "panel"}, {{50, 50}, nullptr},    {{700, 1200}, nullptr},
  };
  // {300, 200} lies inside the label's box too, yet the button is expected. The two null points
  // miss the panel, which covers (100,100)-(600,500): a canvas with nothing at the point is no
  // hit.
  for (const Case& c : cases) {
    vt::GameObject* hit = events.raycast(ui.at(c.units));
    SCOPED_TRACE(std::string("at ") + std::to_string(c.units.x) + "," + std::to_string(c.units.y));
    if (!c.expected) {
      EXPECT_EQ(hit, nullptr);
    } else {
      ASSERT_NE(hit, nullptr);
      EXPECT_EQ(hit->name(), c.expected);
    }
  }
  // One point is asked again while the layers over it are taken away in turn: icon, button, panel.
  // Each step relies on the ones before it.
  ui.icon->getComponent<vt::Image>()->raycastTarget = false;
  EXPECT_EQ(events.raycast(ui.at({190, 190}))->name(), "button");
  ui.button->setActive(false);
  EXPECT_EQ(events.raycast(ui.at({190, 190}))->name(), "panel");
  ui.canvas->getComponent<vt::Canvas>()->setEnabled(false);
  EXPECT_EQ(events.raycast(ui.at({190, 190})), nullptr);
}

TEST(EventSystemTest, ClickGoesToTheButtonAndTheCanvasWithTheElementPressed) {
  NestedUi ui;
  ui.click(ui.at({190, 190}));  // the icon inside the button
  // The icon has no click handler of its own, so the click goes up to the button around it, while
  // the canvas is told the icon's name.
  EXPECT_EQ(ui.buttonClicks, 1);
  EXPECT_EQ(ui.clicked, std::vector<std::string>{"icon"});

  ui.click(ui.at({200, 400}));  // the picture: no handler, the canvas still hears it
  EXPECT_EQ(ui.buttonClicks, 1);
  EXPECT_EQ(ui.clicked, (std::vector<std::string>{"icon", "picture"}));
}

TEST(EventSystemTest, ReleasingOffThePressedElementIsNoClick) {
  NestedUi ui;
  ui.press(ui.at({300, 200}));
  ui.move(ui.at({200, 400}));
  ui.release(ui.at({200, 400}));
  // The press began on the button and ended on the picture, so neither of them is clicked and the
  // canvas hears nothing either.
  EXPECT_EQ(ui.buttonClicks, 0);
  EXPECT_TRUE(ui.clicked.empty());

  // Pressed on the icon, released on the button's own image: same button, so it clicks.
  ui.press(ui.at({190, 190}));
  // (400, 200) is in the button but right of the icon, which ends at 220. The canvas still gets
  // the icon, the element pressed, not the one under the release.
  ui.release(ui.at({400, 200}));
  EXPECT_EQ(ui.buttonClicks, 1);
  EXPECT_EQ(ui.clicked, std::vector<std::string>{"icon"});
}

TEST(EventSystemTest, APressOnTheUiNeverReachesTheMap) {
  NestedUi ui;
  vt::Input& input = ui.input();
  ui.press(ui.at({300, 200}));
  // The raw pointer shows the press as it came in; pointerPressed, pointerHeld and pointerReleased
  // leave out what the UI has taken.
  EXPECT_TRUE(input.rawPointer().pressed);
  EXPECT_FALSE(input.pointerPressed());
  // What counts is where the press began: (600, 1000) is open ground, but hold and release stay
  // with the UI.
  ui.move(ui.at({600, 1000}));  // dragged off the UI: still the UI's press
  EXPECT_FALSE(input.pointerHeld());
  ui.release(ui.at({600, 1000}));
  EXPECT_FALSE(input.pointerReleased());

  ui.press(ui.at({650, 1100}));  // open ground
  EXPECT_TRUE(input.pointerPressed());
  ui.release(ui.at({650, 1100}));
  EXPECT_TRUE(input.pointerReleased());

  // A finger that lands on the UI is kept from the map's touches; one on the map is not.
  ui.input().push(vt::InputEvent(vt::InputEvent::Type::FingerDown, ui.at({300, 200}), 7));
  ui.input().push(vt::InputEvent(vt::InputEvent::Type::FingerDown, ui.at({650, 1100}), 8));
  ui.frame();
  EXPECT_EQ(input.rawTouches().size(), 2u);
  ASSERT_EQ(input.touchCount(), 1);
  // The map's touches are numbered without the finger the UI took, so the second finger pushed is
  // touch 0.
  EXPECT_EQ(input.touchPosition(0), ui.at({650, 1100}));
}

TEST(EventSystemTest, HigherCanvasIsHitFirstAndBlocksTheOneBelow) {
  NestedUi ui;
  vt::GameObject& overlay = vt::Widgets::canvas("Overlay", 5);
  vt::GameObject& cover = ui.box(overlay, "cover", {0, 0}, {750, 1333});
  cover.addComponent<vt::Image>();
  std::vector<std::string> overlayClicks;
  overlay.getComponent<vt::Canvas>()->onPointerClick.connect(
      [&](vt::GameObject& e) { overlayClicks.push_back(e.name()); });
  // The button lies under this point as well, but the cover on the higher canvas takes the whole
  // click.
  ui.click(ui.at({300, 200}));
  EXPECT_EQ(ui.buttonClicks, 0);
  EXPECT_TRUE(ui.clicked.empty());
  EXPECT_EQ(overlayClicks, std::vector<std::string>{"cover"});

  // The order is changed on a live canvas and counts from the next click on.
  overlay.getComponent<vt::Canvas>()->sortingOrder = -5;
  ui.click(ui.at({300, 200}));
  EXPECT_EQ(ui.buttonClicks, 1);
}

TEST(EventSystemTest, DragInAScrollListLetsTheButtonGoWithoutClicking) {
  UiScene ui;
  vt::GameObject& listObject = ui.box(*ui.canvas, "list", {100, 300}, {500, 400});
  listObject.addComponent<vt::Image>();
  vt::ScrollList& list = listObject.addComponent<vt::ScrollList>();
  // Without this the list could go on moving after the release, and the second half of the test
  // needs it to rest at 0.
  list.inertia = false;
  vt::GameObject& content = vt::Widgets::element(listObject, "content");
  list.content = &content;
  vt::Widgets::rect(content).sizeDelta = {0, 1000};
  int clicks = 0;
  int ups = 0;
  vt::GameObject& item = ui.box(content, "item", {0, 800}, {500, 100});
  item.addComponent<vt::Image>();
  vt::PointerEvents& events = item.addComponent<vt::PointerEvents>();
  events.onClick.connect([&](const vt::PointerEvent&) { ++clicks; });
  events.onUp.connect([&](const vt::PointerEvent&) { ++ups; });
  ui.frame();

  // The content hangs from the list's top (700): the item spans 500..600.
  vt::Vec2 start = ui.pixels({300, 550});
  ui.press(start);
  ui.move(start + vt::Vec2{0, 40});
  EXPECT_EQ(ups, 1) << "the press is let go as the drag begins";
  ui.move(start + vt::Vec2{0, 80});
  ui.release(start + vt::Vec2{0, 80});
  EXPECT_EQ(clicks, 0);
  // Still 1 after the real release: the item was let go when the drag began and is not told a
  // second time.
  EXPECT_EQ(ups, 1);
  EXPECT_GT(list.scrollPosition(), 0.0f);

  // A small wobble under the threshold is still a click.
  list.setScrollPosition(0.0f);
  // The reset has put the item back under start. This wobble is about 4.2 pixels long, against 40
  // for the first move of the drag above.
  ui.press(start);
  ui.move(start + vt::Vec2{3, 3});
  ui.release(start + vt::Vec2{3, 3});
  EXPECT_EQ(clicks, 1);
}

TEST(EventSystemTest, ContentClippedOutOfAScrollListCannotBePressed) {
  UiScene ui;
  vt::GameObject& listObject = ui.box(*ui.canvas, "list", {100, 300}, {500, 400});
  listObject.addComponent<vt::Image>();
  vt::ScrollList& list = listObject.addComponent<vt::ScrollList>();
  vt::GameObject& content = vt::Widgets::element(listObject, "content");
  list.content = &content;
  vt::Widgets::rect(content).sizeDelta = {0, 1000};
  // The content hangs from the list's top (700) down to -300: this item spans 100..200,
  // below the window (300..700).
  vt::GameObject& hidden = ui.box(content, "hidden", {0, 400}, {500, 100});
  hidden.addComponent<vt::Image>();
  ui.frame();
  vt::EventSystem& events = ui.engine.service<vt::EventSystem>();
  // Null, not the list: at 150 the point is below the window, so the list's own image is missed as
  // well.
  EXPECT_EQ(events.raycast(ui.pixels({300, 150})), nullptr);

  list.setScrollPosition(300.0f);  // now it spans 400..500
  // No frame has run since the scroll, so raycast must work from the new position at once.
  EXPECT_EQ(events.raycast(ui.pixels({300, 150})), nullptr);
  vt::GameObject* hit = events.raycast(ui.pixels({300, 450}));
  ASSERT_NE(hit, nullptr);
  // The list's image covers this point too; the item wins because it lies deeper.
  EXPECT_EQ(hit->name(), "hidden");
}

TEST(EventSystemTest, ElementsDestroyedDuringAPressAreLetGoSafely) {
  NestedUi ui;
  ui.press(ui.at({300, 200}));
  // The button goes while it holds the press. The release at the same point then clicks nothing,
  // although the panel still lies there.
  ui.engine.destroy(ui.button);
  ui.release(ui.at({300, 200}));
  EXPECT_EQ(ui.buttonClicks, 0);
  EXPECT_TRUE(ui.clicked.empty());
}

}  // namespace
