#pragma once

#include <vector>

namespace vt {

class Canvas;
class DrawList;

/// Adds the UI of every root canvas to a draw list: images (simple, filled, nine-sliced) and
/// texts, clipped to their scroll lists.
namespace CanvasDrawer {

/// Draws `canvases` onto a `screenWidth` x `screenHeight` screen.
void draw(DrawList& list, const std::vector<Canvas*>& canvases, int screenWidth, int screenHeight);

}  // namespace CanvasDrawer
}  // namespace vt
