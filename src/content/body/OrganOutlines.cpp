/*
 * Paints a bed and a membrane for each organ field and places them on the map. Both start from an
 * ellipse measured from the actual cell positions, which is then drawn through an approximate
 * distance function. Painting and placing share the same field list and the same path helper, so a
 * sprite is looked up under the name it was painted with.
 */
#include "content/body/OrganOutlines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/body/DeadCellLooks.h"
#include "content/body/OrganLayout.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"

namespace OrganOutlines {
namespace {
using vt::Color;
using vt::Vec2;

constexpr float kPixelsPerUnit = 32.0f;
// Room around the ellipse for the bed's soft edge, in map units.
constexpr float kMargin = 0.9f;

const std::array<const OrganLayout::Field*, 9>& fields() {
  static const std::array<const OrganLayout::Field*, 9> all{
      &OrganLayout::brain,      &OrganLayout::leftlung,    &OrganLayout::rightlung,
      &OrganLayout::heart,      &OrganLayout::stomach,     &OrganLayout::liver,
      &OrganLayout::leftkidney, &OrganLayout::rightkidney, &OrganLayout::intestine};
  return all;
}

// The half-axes of the ellipse that holds every cell of the field, cells included.
Vec2 extent(const OrganLayout::Field& field) {
  // The kept grid points need not fill the authored ellipse exactly and may pass its edge, so the
  // size is taken from the farthest cell.
  float reach = 0.0f;
  for (Vec2 at : OrganLayout::cellPositions(field)) {
    float dx = (at.x - field.centre.x) / field.radiusx;
    float dy = (at.y - field.centre.y) / field.radiusy;
    reach = std::max(reach, dx * dx + dy * dy);
  }
  // The reach is a squared ratio, so its root scales the half-axes: a reach of 1.21 makes them 1.1
  // times as long.
  float scale = std::sqrt(reach);
  // Positions are cell centres; this adds a little over half a spacing for the cell bodies.
  float cell = field.spacing * 0.6f;
  return {field.radiusx * scale + cell, field.radiusy * scale + cell};
}

// Approximate signed distance to the ellipse of half-axes `r`, in the units of `p`.
float ellipseDistance(Vec2 p, Vec2 r) {
  // Scales the ellipse to a unit circle, then back by the shorter half-axis. The result is
  // negative inside and zero on the edge. It is exact along the shorter axis and too small along
  // the longer one: with half-axes 100 and 50, the point (110, 0) gives 5, not 10.
  Vec2 q{p.x / r.x, p.y / r.y};
  return (q.length() - 1.0f) * std::min(r.x, r.y);
}

std::string path(const char* kind, const OrganLayout::Field& field) {
  return std::string("organ/") + kind + "/" + field.name;
}
}  // namespace

void paint(vt::Engine& engine) {
  DeadCellLooks::paint(engine);
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  for (const OrganLayout::Field* field : fields()) {
    Vec2 r = extent(*field) * kPixelsPerUnit;
    float margin = kMargin * kPixelsPerUnit;
    // Rounded up so that the margin is not cut off; the centre is then taken from the whole-pixel
    // size.
    int width = static_cast<int>(std::ceil(2.0f * (r.x + margin)));
    int height = static_cast<int>(std::ceil(2.0f * (r.y + margin)));
    Vec2 centre{static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f};
    atlas.paint(path("bed", *field), width, height, kPixelsPerUnit, [=](vt::Painter& p) {
      // Rings of falling strength give the bed a soft edge.
      for (int k = 5; k >= 0; --k) {
        // The margin is 28.8 pixels, so the rings grow by 24 down to 0 and end inside the picture.
        // The middle gets all six faint layers, the outer rim just one.
        float grow = static_cast<float>(k) * margin / 6.0f;
        p.fillShape(
            0, 0, static_cast<float>(width), static_cast<float>(height),
            [=](Vec2 px) { return ellipseDistance(px - centre, r) - grow; },
            Color::hex(0x1A0309, 0.09f));
      }
    });
    atlas.paint(path("membrane", *field), width, height, kPixelsPerUnit, [=](vt::Painter& p) {
      // Taking the absolute distance makes a line on both sides of the edge, so the drawn width is
      // about twice the value given.
      auto band = [=](float width2) {
        return [=](Vec2 px) { return std::abs(ellipseDistance(px - centre, r)) - width2; };
      };
      // The wide dark band goes first, so the narrow pale one lies on top and keeps a dark rim on
      // both sides.
      p.fillShape(0, 0, static_cast<float>(width), static_cast<float>(height), band(2.2f),
                  Color::hex(0x2A0812, 0.35f));
      p.fillShape(0, 0, static_cast<float>(width), static_cast<float>(height), band(1.0f),
                  Color::hex(0xFFE4EC, 0.7f));
    });
  }
}

void build() {
  vt::Engine& engine = vt::Engine::current();
  vt::GameObject& outlines = engine.createObject("organoutlines");
  outlines.addComponent<DeadCellLooks>();
  for (const OrganLayout::Field* field : fields()) {
    for (const char* kind : {"bed", "membrane"}) {
      vt::GameObject& picture = engine.createObject(std::string(kind) + field->name, &outlines);
      picture.transform().setPosition({field->centre.x, field->centre.y, OrganLayout::cellz});
      vt::SpriteRenderer& sprite = picture.addComponent<vt::SpriteRenderer>(path(kind, *field));
      // Only the first letter tells the two kinds apart, so a new kind beginning with 'b' would be
      // sorted as a bed.
      sprite.sortingOrder = kind[0] == 'b' ? kBedOrder : kMembraneOrder;
    }
  }
}

}  // namespace OrganOutlines
