#pragma once

#include <vector>

namespace vt {

class Canvas;
class DrawList;
class Graphic;

/// Adds the UI of every root canvas to a draw list: images (simple, filled, nine-sliced) and
/// texts, clipped to their scroll lists.
namespace CanvasDrawer {

/// The local scales of `graphic` and its ancestors below `canvas` multiplied together, so that
/// text and slice borders of a scaled element scale with its rectangle.
float inheritedScale(const Graphic& graphic, const Canvas& canvas);

/// Draws `canvases` onto a `screenWidth` x `screenHeight` screen.
void draw(DrawList& list, const std::vector<Canvas*>& canvases, int screenWidth, int screenHeight);

}  // namespace CanvasDrawer
}  // namespace vt
