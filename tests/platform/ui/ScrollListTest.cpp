/*
 * Builds a vertical list, drags it with pointer events and checks where its items and scroll
 * position end up. ListScene runs one frame on the finished list, then each test drags through the
 * input helpers and reads the result. Dragging up by a positive distance raises the scroll
 * position.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/VerticalLayout.h"

namespace {

// A list window at canvas y 300..700 holding `items` items 100 units tall with 10 between,
// stacked by the list's layout (12 units of padding top and bottom).
struct ListScene : UiScene {
  vt::ScrollList* list;
  vt::GameObject* content;

  explicit ListScene(int items) {
    list = &vt::Widgets::scrollList(*canvas, "list");
    vt::Widgets::rect(list->gameObject()).place({0, 0}, {0, 0}, {100, 300}, {500, 400});
    content = list->content.get();
    content->getComponent<vt::VerticalLayout>()->spacing = 10.0f;
    for (int i = 0; i < items; ++i) {
      vt::GameObject& item = vt::Widgets::element(*content, "item" + std::to_string(i));
      item.addComponent<vt::Image>();
      vt::Widgets::rect(item).sizeDelta = {0, 100};
    }
    frame();
  }
  // The distance is in canvas units, while events carry pixels, hence scale(). Each step runs a
  // frame, and the release repeats the last point, so it adds no distance.
  void drag(float units) {
    vt::Vec2 from = pixels({300, 400});
    press(from);
    move(from + vt::Vec2{0, units * 0.5f * scale()});
    move(from + vt::Vec2{0, units * scale()});
    release(from + vt::Vec2{0, units * scale()});
  }
  float scale() const { return canvas->getComponent<vt::Canvas>()->scaleFactor(); }
};

TEST(ScrollListTest, LayoutStacksItemsFromTheTop) {
  ListScene s(5);
  // Content height: 12 + 5 x 100 + 4 x 10 + 12.
  EXPECT_FLOAT_EQ(s.list->maxScroll(), 564.0f - 400.0f);
  std::optional<vt::Rect> first = vt::RectTransform::canvasRect(*s.content->findChild("item0"));
  std::optional<vt::Rect> second = vt::RectTransform::canvasRect(*s.content->findChild("item1"));
  ASSERT_TRUE(first && second);
  EXPECT_FLOAT_EQ(first->y + first->height, 700.0f - 12.0f);
  EXPECT_FLOAT_EQ(second->y + second->height, first->y - 10.0f);
  EXPECT_FLOAT_EQ(first->x, 112.0f);
  EXPECT_FLOAT_EQ(first->width, 500.0f - 24.0f);
}

TEST(ScrollListTest, DragScrollsByTheDistanceAndStopsAtBothEnds) {
  ListScene s(10);
  // With inertia on, the list could glide past 120 after the release.
  s.list->inertia = false;
  s.drag(120.0f);
  EXPECT_NEAR(s.list->scrollPosition(), 120.0f, 0.5f);
  std::optional<vt::Rect> first = vt::RectTransform::canvasRect(*s.content->findChild("item0"));
  EXPECT_NEAR(first->y + first->height, 688.0f + 120.0f, 0.5f);

  // Ten items make 24 + 1000 + 90 = 1114 units, so the limit is 714; both drags overshoot their
  // end.
  s.drag(5000.0f);
  EXPECT_FLOAT_EQ(s.list->scrollPosition(), s.list->maxScroll());
  s.drag(-9000.0f);
  EXPECT_FLOAT_EQ(s.list->scrollPosition(), 0.0f);
}

TEST(ScrollListTest, ShortContentDoesNotScroll) {
  // The content is 24 + 200 + 10 = 234 units, less than the window's 400, so the limit is 0, not
  // -166.
  ListScene s(2);
  s.drag(200.0f);
  EXPECT_FLOAT_EQ(s.list->maxScroll(), 0.0f);
  EXPECT_FLOAT_EQ(s.list->scrollPosition(), 0.0f);
}

TEST(ScrollListTest, AFlingGlidesOnAndSlowsToAStop) {
  // Thirty items put the limit at 2914, which leaves a 200-unit drag room to glide.
  ListScene s(30);
  s.drag(200.0f);
  float atRelease = s.list->scrollPosition();
  s.frame();
  float next = s.list->scrollPosition();
  EXPECT_GT(next, atRelease) << "keeps moving after the finger lifts";
  for (int i = 0; i < 600; ++i) s.frame();
  float settled = s.list->scrollPosition();
  s.frame();
  EXPECT_FLOAT_EQ(s.list->scrollPosition(), settled) << "and comes to rest";
  EXPECT_LE(settled, s.list->maxScroll());
}

}  // namespace
