#pragma once

#include "platform/core/Random.h"
#include "platform/render/Color.h"
#include "platform/render/Painter.h"

/// Faint branching blood vessels, the backdrop of the body's pictures.
namespace VesselPainter {

/// How one vessel tree looks: its colours, how wide its core is, how far each fork turns.
struct Style {
  vt::Color outer;
  vt::Color inner;
  float innerWidth = 0.4f;  // of the vessel's width
  float fork = 0.45f;       // radians each branch turns away from its parent
  float wobble = 0.4f;      // largest random extra turn, radians
  float shrink = 0.74f;     // each branch's length over its parent's
};

/// Draws a vessel from `from` at `angle` (radians), forking in two `depth` more times.
/// Lengths and widths are in pixels of the picture being painted.
void branch(vt::Painter& p, vt::Random& random, vt::Vec2 from, float angle, float length,
            float width, int depth, const Style& style);

}  // namespace VesselPainter
