#include "BodyMapMask.h"

#include <cmath>

namespace {

bool inEllipse(vt::Vec2 p, vt::Vec2 c, float rx, float ry) {
  float dx = (p.x - c.x) / rx;
  float dy = (p.y - c.y) / ry;
  return dx * dx + dy * dy <= 1.0f;
}

bool inBox(vt::Vec2 p, float x0, float y0, float x1, float y1) {
  return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

}  // namespace

bool bodyMapWalkable(vt::Vec2 p) {
  bool body = inEllipse(p, {0.5f, 9.0f}, 4.0f, 4.5f) ||    // head
              inBox(p, -1.0f, 3.0f, 2.0f, 5.5f) ||         // neck
              inEllipse(p, {0.5f, -8.0f}, 8.0f, 13.0f) ||  // torso
              inBox(p, -11.0f, -1.0f, 12.0f, 3.0f) ||      // shoulders
              inBox(p, -11.0f, -20.0f, -8.0f, 3.0f) ||     // left arm
              inBox(p, 9.0f, -20.0f, 12.0f, 3.0f) ||       // right arm
              inBox(p, -6.0f, -39.0f, -0.5f, -16.0f) ||    // left leg
              inBox(p, 1.5f, -39.0f, 7.0f, -16.0f);        // right leg
  if (!body) return false;
  bool obstacle =
      inEllipse(p, {-3.0f, -2.0f}, 1.5f, 2.0f) ||  // organ-sized holes
      inEllipse(p, {4.0f, -4.0f}, 1.2f, 1.2f) || inEllipse(p, {0.5f, -13.0f}, 2.0f, 1.0f) ||
      inEllipse(p, {-4.0f, -17.0f}, 1.3f, 1.3f) || inEllipse(p, {5.0f, -19.0f}, 1.0f, 1.6f) ||
      inEllipse(p, {0.5f, 9.5f}, 1.5f, 1.2f) ||
      inBox(p, -7.5f, -7.2f, 4.0f, -6.8f) ||  // a diaphragm-like wall
      inBox(p, 1.8f, -11.0f, 2.2f, -7.2f) ||
      inBox(p, -3.5f, -34.0f, -3.0f, -24.0f) ||  // walls in the legs
      inBox(p, 4.0f, -30.0f, 4.5f, -20.0f) ||
      inBox(p, -10.0f, -12.0f, -8.6f, -11.6f);  // a narrowing in the arm
  return !obstacle;
}

vt::PathGrid bodyMapGrid() {
  return vt::PathGrid({-20.0f, -40.0f}, {20.0f, 40.0f}, 0.25f, bodyMapWalkable);
}
