#include "content/summary/Summarychart.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"

// Picks the smallest round step with which `most` steps reach `highest`, then drops the steps not
// needed. For 130 and 4: raw is 32.5 and power 10; 4 x 10 and 4 x 20 fall short, 4 x 50 is enough,
// and ceil(2.6) = 3 steps give a top of 150.
Summarychart::Axis Summarychart::roundAxis(float highest, int most) {
  most = std::max(1, most);
  // Written as a negation so that NaN ends here too, before the logarithm.
  if (!(highest > 0.0f)) return {1.0f, most};
  double raw = static_cast<double>(highest) / most;
  double power = std::pow(10.0, std::floor(std::log10(raw)));
  double step = power;
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    step = factor * power;
    // The small tolerance keeps an exact fit from being pushed to the next step by rounding error.
    // Factor 10 is enough at the latest, because raw is below ten times the power.
    if (step * most >= static_cast<double>(highest) - 1e-9) break;
  }
  int steps = std::max(1, static_cast<int>(std::ceil(static_cast<double>(highest) / step - 1e-9)));
  return {static_cast<float>(step * steps), steps};
}

// Keeps the step count and enlarges the step instead: 23 over 3 steps has raw 7.67, so the step
// becomes 10 and the top 30.
Summarychart::Axis Summarychart::roundAxisOf(float highest, int steps) {
  steps = std::max(1, steps);
  if (!(highest > 0.0f)) return {static_cast<float>(steps), steps};
  double raw = static_cast<double>(highest) / steps;
  double power = std::pow(10.0, std::floor(std::log10(raw)));
  double step = power;
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    step = factor * power;
    if (step >= raw - 1e-9) break;
  }
  return {static_cast<float>(step * steps), steps};
}

Summarychart::Axis Summarychart::clockAxis(float seconds, int most) {
  most = std::max(1, most);
  static constexpr float kSpans[] = {5.0f,   10.0f,  15.0f,  20.0f,  30.0f,   60.0f,  120.0f,
                                     180.0f, 300.0f, 600.0f, 900.0f, 1200.0f, 1800.0f};
  float span = 3600.0f;
  for (float s : kSpans) {
    if (s * static_cast<float>(most) >= seconds - 1e-3f) {
      span = s;
      break;
    }
  }
  while (span * static_cast<float>(most) < seconds - 1e-3f) span += 3600.0f;
  int steps = std::max(1, static_cast<int>(std::ceil(seconds / span - 1e-4f)));
  return {span * static_cast<float>(steps), steps};
}

vt::Vec2 Summarychart::size() const {
  const vt::RectTransform* rt = gameObject().getComponent<vt::RectTransform>();
  return rt ? rt->sizeDelta : vt::Vec2{0.0f, 0.0f};
}

// Times beyond the axis are held at the plot's edge. `time.top` must be above 0, as the rounding
// functions leave it for ordinary input.
float Summarychart::plotX(float seconds) const {
  float span = size().x - left - right;
  return left + std::clamp(seconds / time.top, 0.0f, 1.0f) * span;
}

float Summarychart::plotY(float value, int axis) const {
  float span = size().y - bottom - top;
  // An axis index other than 0 or 1 falls back to the nearer of the two.
  const Axis& scale = values[std::clamp(axis, 0, 1)];
  return bottom + std::clamp(value / scale.top, 0.0f, 1.0f) * span;
}

void Summarychart::update() {
  std::optional<vt::Rect> onScreen = vt::RectTransform::screenRect(gameObject());
  if (!onScreen) return;
  // Both stored sizes start at 0, so the first update with a visible size paints the chart.
  // Comparing whole pixels avoids repainting for changes too small to show.
  if (static_cast<int>(std::lround(onScreen->width)) != width_ ||
      static_cast<int>(std::lround(onScreen->height)) != height_) {
    redraw();
  }
}

void Summarychart::redraw() {
  std::optional<vt::Rect> onScreen = vt::RectTransform::screenRect(gameObject());
  vt::Image* image = gameObject().getComponent<vt::Image>();
  vt::Vec2 units = size();
  // Leaves before the new size is stored, so `update` tries again on the next frame.
  if (!onScreen || !image || units.x <= 0.0f || units.y <= 0.0f) return;
  width_ = static_cast<int>(std::lround(onScreen->width));
  height_ = static_cast<int>(std::lround(onScreen->height));
  if (width_ <= 0 || height_ <= 0) return;
  // Pixels per unit of the element, and a point of the element in the picture (y down).
  float k = static_cast<float>(width_) / units.x;
  auto pixel = [&](float x, float y) {
    return vt::Vec2{x * k, static_cast<float>(height_) - y * k};
  };
  vt::Bitmap picture(width_, height_);
  vt::Painter painter(picture);
  const vt::Color grid = vt::Color::white().withAlpha(0.12f);
  const vt::Color axis = vt::Color::white().withAlpha(0.55f);
  float x0 = left;
  float x1 = units.x - right;
  float y0 = bottom;
  float y1 = units.y - top;
  float thin = std::max(1.0f, 1.2f * k);
  // Starts at 1 because the line at 0 is the axis itself, drawn later and over the grid. The right
  // axis has no grid of its own and relies on having the same step count.
  for (int i = 1; i <= values[0].steps; ++i) {
    float y = y0 + (y1 - y0) * static_cast<float>(i) / static_cast<float>(values[0].steps);
    painter.line(pixel(x0, y), pixel(x1, y), thin, grid);
  }
  for (int i = 1; i <= time.steps; ++i) {
    float x = x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(time.steps);
    painter.line(pixel(x, y0), pixel(x, y1), thin, grid);
  }
  float stroke = std::max(1.5f, 2.4f * k);
  painter.line(pixel(x0, y0), pixel(x1, y0), stroke, axis);
  painter.line(pixel(x0, y0), pixel(x0, y1), stroke, axis);
  // Widths scale with the element but have a minimum in pixels, so lines stay visible on a small
  // screen.
  float lineWidth = std::max(2.0f, 4.0f * k);
  for (const Series& line : series) {
    std::vector<vt::Vec2> points;
    points.reserve(line.points.size());
    for (vt::Vec2 p : line.points) points.push_back(pixel(plotX(p.x), plotY(p.y, line.axis)));
    painter.polyline(points, lineWidth, line.color);
  }
  picture.touch();
  vt::Sprite sprite;
  // The bitmap is moved into the page, so all painting must be finished before this line.
  sprite.page = std::make_shared<vt::AtlasPage>(std::move(picture));
  sprite.width = width_;
  sprite.height = height_;
  image->setSprite(&sprite);
}
