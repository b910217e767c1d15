/*
 * Drives a slider by pointer and by direct calls, and checks its value, its events and the
 * rectangles that show it. SliderScene turns each signal into a string in one shared list, so a
 * test can compare the order across signals as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiScene.h"
#include "platform/ui/Slider.h"

namespace {

// A slider across canvas x 100..600 at y 500..560, with its events written down in order.
struct SliderScene : UiScene {
  vt::Slider* slider;
  std::vector<std::string> events;

  SliderScene() {
    slider = &vt::Widgets::slider(*canvas, "slider");
    vt::Widgets::rect(slider->gameObject()).place({0, 0}, {0, 0}, {100, 500}, {500, 60});
    // The cast truncates, so a value just under 0.25 would be logged as 24. The listeners capture
    // this, so the scene must stay at its address.
    slider->onValueChanged.connect([this](float v) {
      events.push_back("value " + std::to_string(static_cast<int>(v * 100)));
    });
    slider->onDragStart.connect([this] { events.push_back("drag start"); });
    slider->onDragEnd.connect([this] { events.push_back("drag end"); });
    slider->onPress.connect([this] { events.push_back("press"); });
    slider->onRelease.connect([this] { events.push_back("release"); });
    frame();
  }
  vt::Vec2 at(float fraction) { return pixels({100 + 500 * fraction, 530}); }
};

TEST(SliderTest, PressJumpsDragFollowsAndEventsComeInOrder) {
  SliderScene s;
  s.press(s.at(0.25f));
  s.move(s.at(0.5f));
  s.move(s.at(1.4f));  // past the end: clamped
  s.release(s.at(1.4f));
  // The release comes before the end of the drag, as in common UI toolkits.
  const std::vector<std::string> expected = {"press",     "value 25", "drag start", "value 50",
                                             "value 100", "release",  "drag end"};
  EXPECT_EQ(s.events, expected);
  EXPECT_FLOAT_EQ(s.slider->value(), 1.0f);
}

TEST(SliderTest, ValueIsClampedSnappedAndShownByFillAndHandle) {
  SliderScene s;
  s.slider->minValue = 0.0f;
  s.slider->maxValue = 10.0f;
  s.slider->wholeNumbers = true;
  s.slider->setValue(3.4f);
  EXPECT_FLOAT_EQ(s.slider->value(), 3.0f);
  s.slider->setValue(-4.0f);
  EXPECT_FLOAT_EQ(s.slider->value(), 0.0f);
  // The earlier setValue calls may have logged changes, which would hide what the next call does.
  s.events.clear();
  s.slider->setValue(0.2f);  // snaps to the value it has: no change, no event
  EXPECT_TRUE(s.events.empty());
  s.slider->setValueWithoutNotify(7.0f);
  EXPECT_TRUE(s.events.empty());

  // No frame runs before these reads. At 7 of 10 the fill is 500 * 0.7 = 350 units wide and the
  // handle's centre is at x 450.
  std::optional<vt::Rect> bar = vt::RectTransform::canvasRect(s.slider->gameObject());
  std::optional<vt::Rect> fill = vt::RectTransform::canvasRect(*s.slider->fill.get());
  std::optional<vt::Rect> handle = vt::RectTransform::canvasRect(*s.slider->handle.get());
  ASSERT_TRUE(bar && fill && handle);
  EXPECT_FLOAT_EQ(fill->x, bar->x);
  EXPECT_NEAR(fill->width, bar->width * 0.7f, 1e-3f);
  EXPECT_NEAR(handle->center().x, bar->x + bar->width * 0.7f, 1e-3f);
}

TEST(SliderTest, PressesOutsideTheSliderLeaveIt) {
  SliderScene s;
  // Set silently, so that the log can hold only what the pointer causes.
  s.slider->setValueWithoutNotify(0.4f);
  // The slider ends at x 600, so this press misses it, and moving onto it afterwards must not
  // start a drag.
  s.press(s.pixels({650, 530}));
  s.move(s.pixels({300, 530}));
  s.release(s.pixels({300, 530}));
  EXPECT_FLOAT_EQ(s.slider->value(), 0.4f);
  EXPECT_TRUE(s.events.empty());
}

}  // namespace
