#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Color.h"
#include "platform/ui/Image.h"

/// A line chart of the battle summary, painted at the element's own pixel size into a picture
/// that the element's Image shows: a grid, the axes, and one line per series. Repainted when
/// the element's size on screen changes. The labels around it are the panel's own texts,
/// placed with `plotX` and `plotY`.
class Summarychart : public vt::Component {
 public:
  /// One line: points (x in seconds of battle time, y in the axis' units), its colour and
  /// which vertical axis it is read against (0 left, 1 right).
  struct Series {
    std::vector<vt::Vec2> points;
    vt::Color color;
    int axis = 0;
  };
  /// An axis from 0 to `top` in `steps` equal steps of round size.
  struct Axis {
    float top = 1.0f;
    int steps = 1;
  };

  std::vector<Series> series;
  /// The time axis in seconds, and the two value axes.
  Axis time;
  Axis values[2];
  /// Room around the plot, in the element's units: left, bottom, right, top.
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;

  /// The round axis for values up to `highest` with at most `most` steps (1, 2 or 5 times a
  /// power of ten per step); `highest` of 0 or less gives an axis up to 1.
  static Axis roundAxis(float highest, int most);
  /// The same with exactly `steps` steps (so that a second axis meets the first one's grid).
  static Axis roundAxisOf(float highest, int steps);
  /// A time axis for `seconds` of battle with at most `most` steps, each a round span of the
  /// clock (5, 10, 15, 20 or 30 seconds, 1, 2, 3, 5, 10, 15, 20 or 30 minutes, or hours), so
  /// its ticks read well as m:ss.
  static Axis clockAxis(float seconds, int most);
  /// Where a time or value falls in the element, in its units from its bottom-left corner.
  float plotX(float seconds) const;
  float plotY(float value, int axis) const;

  /// Paints the chart now at the element's current size on screen.
  void redraw();
  void update() override;

 private:
  vt::Vec2 size() const;

  int width_ = 0;
  int height_ = 0;
};
