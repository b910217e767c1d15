#pragma once

#include <optional>
#include <vector>

#include "platform/ui/Rect.h"

namespace vt {

class Canvas;
class Graphic;

/// One visible UI graphic with where it lands on screen.
struct GraphicEntry {
  Graphic* graphic = nullptr;
  /// Its rectangle in screen pixels (origin bottom-left, y up).
  Rect rect;
  /// The scroll-list window it is clipped to, in screen pixels; none when unclipped.
  std::optional<Rect> clip;
  Canvas* canvas = nullptr;
};

/// Walks the UI trees: every active, enabled graphic of every root canvas in drawing order
/// (canvases by sorting order, then each tree depth first, parents before children). Drawing
/// goes through the list forwards; hit testing backwards.
namespace GraphicCollector {

/// Root canvases sorted by sorting order (stable).
std::vector<Canvas*> sorted(const std::vector<Canvas*>& canvases);
/// Fills `out` with the entries of `canvases` in drawing order.
void collect(const std::vector<Canvas*>& canvases, std::vector<GraphicEntry>& out);

}  // namespace GraphicCollector
}  // namespace vt
