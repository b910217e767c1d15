#include <gtest/gtest.h>

#include <algorithm>

#include "UiScene.h"
#include "platform/ui/RectTransform.h"

namespace {

struct Screen {
  int width;
  int height;
};

// The same layout on three screens: corners and stretches hold their margins in canvas units,
// and the pixel rectangles scale with k = width / 750 (on a screen wider than a portrait's,
// k keeps the canvas at least its least height tall, and the canvas is wider instead).
TEST(RectTransformTest, LayoutHoldsOnThreeScreenSizes) {
  for (Screen screen : {Screen{540, 960}, Screen{1080, 2400}, Screen{768, 1024}}) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    UiScene ui(screen.width, screen.height);
    float k = std::min(screen.width / 750.0f, screen.height / vt::Canvas::kLeastHeight);
    float canvasWidth = screen.width / k;
    float canvasHeight = screen.height / k;
    vt::Canvas& canvas = *ui.canvas->getComponent<vt::Canvas>();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), k);
    EXPECT_FLOAT_EQ(canvas.rect().height, canvasHeight);
    EXPECT_FLOAT_EQ(canvas.rect().width, canvasWidth);

    // Top-right corner badge, pivot at its top-right.
    vt::GameObject& badge = vt::Widgets::element(*ui.canvas, "badge");
    vt::Widgets::rect(badge).place({1, 1}, {1, 1}, {-20, -30}, {100, 50});
    // A bar stretched across the bottom with margins.
    vt::GameObject& bar = vt::Widgets::element(*ui.canvas, "bar");
    vt::RectTransform& barRect = vt::Widgets::rect(bar);
    barRect.anchorMin = {0, 0};
    barRect.anchorMax = {1, 0};
    barRect.pivot = {0.5f, 0};
    barRect.sizeDelta = {-40, 120};
    barRect.anchoredPosition = {0, 10};
    // A panel filling the screen less margins, with a centred child scaled by 2.
    vt::GameObject& panel = vt::Widgets::element(*ui.canvas, "panel");
    vt::Widgets::rect(panel).stretch(10, 20, 30, 40);
    vt::GameObject& inner = vt::Widgets::element(panel, "inner");
    vt::Widgets::rect(inner).place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60});
    inner.transform().setLocalScale({2, 2, 1});
    vt::GameObject& grandchild = vt::Widgets::element(inner, "grandchild");
    vt::Widgets::rect(grandchild).place({0, 0}, {0, 0}, {10, 10}, {20, 20});

    std::optional<vt::Rect> b = vt::RectTransform::canvasRect(badge);
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->x, canvasWidth - 20 - 100, 1e-3);
    EXPECT_NEAR(b->y, canvasHeight - 30 - 50, 1e-3);
    std::optional<vt::Rect> r = vt::RectTransform::canvasRect(bar);
    EXPECT_FLOAT_EQ(r->x, 20);
    EXPECT_FLOAT_EQ(r->y, 10);
    EXPECT_NEAR(r->width, canvasWidth - 40, 1e-3);
    EXPECT_FLOAT_EQ(r->height, 120);
    std::optional<vt::Rect> p = vt::RectTransform::canvasRect(panel);
    EXPECT_FLOAT_EQ(p->x, 10);
    EXPECT_FLOAT_EQ(p->y, 20);
    EXPECT_NEAR(p->width, canvasWidth - 40, 1e-3);
    EXPECT_NEAR(p->height, canvasHeight - 60, 1e-3);
    // Scaled about its centre: twice the size, same centre; its child scales with it.
    std::optional<vt::Rect> i = vt::RectTransform::canvasRect(inner);
    EXPECT_FLOAT_EQ(i->width, 200);
    EXPECT_FLOAT_EQ(i->height, 120);
    EXPECT_NEAR(i->center().x, p->center().x, 1e-3);
    EXPECT_NEAR(i->center().y, p->center().y, 1e-3);
    std::optional<vt::Rect> g = vt::RectTransform::canvasRect(grandchild);
    EXPECT_NEAR(g->x, i->x + 20, 1e-3);
    EXPECT_NEAR(g->y, i->y + 20, 1e-3);
    EXPECT_FLOAT_EQ(g->width, 40);

    std::optional<vt::Rect> pixels = vt::RectTransform::screenRect(badge);
    EXPECT_NEAR(pixels->x, b->x * k, 1e-3);
    EXPECT_NEAR(pixels->y + pixels->height, screen.height - 30 * k, 1e-2);
    EXPECT_NEAR(pixels->width, 100 * k, 1e-3);
  }
}

TEST(RectTransformTest, ElementsOutsideACanvasHaveNoRectangle) {
  UiScene ui;
  vt::GameObject& loose = ui.engine.createObject("loose");
  vt::GameObject& child = vt::Widgets::element(loose, "child");
  EXPECT_FALSE(vt::RectTransform::canvasRect(child));
  EXPECT_TRUE(vt::RectTransform::canvasRect(*ui.canvas));
}

}  // namespace
