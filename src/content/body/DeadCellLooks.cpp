/*
 * Changes the look of organ cells when they die and undoes it when they live again. paint puts the
 * dead pictures into the atlas; start walks the tree under "organs" once and records each organ
 * cell; update then compares each cell's dead mark with the look last applied and acts only on a
 * difference. Cells with the same living picture share one hue entry, filled at the first death
 * that needs it. Organs must be built before start runs, as cells added later aren't watched.
 */
#include "content/body/DeadCellLooks.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "body/Baseorgancell.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"

namespace {
using vt::Color;
using vt::Painter;
using vt::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
// The same frame as a living cell's picture (64 pixels, 128 per map unit).
constexpr int kSize = 64;
// 64 pixels at 128 per unit make the picture half a map unit wide. Another frame size would make a
// cell appear to change size when it dies, beyond the shrink intended by kRadius.
constexpr float kPixelsPerUnit = 128.0f;
constexpr Vec2 kCentre{32.0f, 32.0f};

// Radius (shrink) and crack pattern per variant.
constexpr float kRadius[DeadCellLooks::kVariants] = {15.0f, 13.0f, 11.5f, 14.0f};

// `variant` indexes kRadius directly and must lie between 0 and kVariants - 1. It also shifts the
// outline's phase, from 0.7 for variant 0 to 4.6 for variant 3, so the blobs differ in shape as
// well as size.
void paintVariant(Painter& p, int variant) {
  const float radius = kRadius[variant];
  const float wobble[] = {0.12f, 0.08f, 0.05f};
  const float phase = 0.7f + 1.3f * static_cast<float>(variant);
  p.halo(kCentre, radius + 1.5f, 0.35f);
  p.fillBlob(kCentre, radius, wobble, phase, Color::hex(0x4A4547));
  p.fillBlob(kCentre, radius - 2.0f, wobble, phase, Color::hex(0x938C8E));
  const Color crack = Color::hex(0x231C1F);
  const float arm = radius * 0.7f;
  // A dark cross (the dead mark), its arms bent a little differently in every variant.
  for (int k = 0; k < 2; ++k) {
    // The two arms start at 45 and 135 degrees, and each variant turns them 0.12 radians further:
    // variant 3 is turned by 0.36, about 21 degrees.
    float a = kPi / 4.0f + static_cast<float>(k) * kPi / 2.0f + 0.12f * static_cast<float>(variant);
    Vec2 d{std::cos(a), std::sin(a)};
    // Shifts the middle of the arm by 1.8 pixels, so its two halves meet at a slight kink. Even
    // variants flip the sign of x.
    Vec2 bend{-d.y * 1.8f * static_cast<float>(variant % 2 ? 1 : -1), d.x * 1.8f};
    p.line(kCentre - d * arm, kCentre + bend, 3.2f, crack);
    p.line(kCentre + bend, kCentre + d * arm, 3.2f, crack);
  }
  // A side crack in half of them.
  if (variant % 2 == 1) {
    p.line(kCentre + Vec2{radius * 0.2f, -radius * 0.1f},
           kCentre + Vec2{radius * 0.75f, radius * 0.3f}, 2.2f, crack);
  }
  p.highlight(kCentre, radius - 2.0f, 0.2f);
}

// The mean colour of a sprite's opaque pixels: how the living cell reads from afar.
Color meanColour(const vt::Sprite& s) {
  const std::vector<uint8_t>& page = s.paintedPage().pixels();
  double sum[3] = {0, 0, 0};
  int n = 0;
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      // The sprite is a rectangle within a larger page, so rows step by the page's width, not the
      // sprite's. Each pixel takes four bytes, with alpha last.
      size_t i = (static_cast<size_t>(s.y + y) * s.page->width() + s.x + x) * 4;
      // Leaves out see-through and soft edge pixels, which would pull the mean away from the
      // cell's body colour.
      if (page[i + 3] < 200) continue;
      for (int c = 0; c < 3; ++c) sum[c] += page[i + c];
      ++n;
    }
  }
  // Avoids dividing by zero; white as a hue leaves the dead picture untinted.
  if (n == 0) return Color::white();
  return {static_cast<float>(sum[0] / n / 255.0), static_cast<float>(sum[1] / n / 255.0),
          static_cast<float>(sum[2] / n / 255.0)};
}
}  // namespace

std::string DeadCellLooks::variantPath(int variant) {
  return std::string(Baseorgancell::deadmarksprite) + "/" + std::to_string(variant);
}

void DeadCellLooks::paint(vt::Engine& engine) {
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  for (int v = 0; v < kVariants; ++v) {
    // `v` is captured by value, so each painter keeps its own variant number.
    atlas.paint(variantPath(v), kSize, kSize, kPixelsPerUnit,
                [v](Painter& p) { paintVariant(p, v); });
  }
}

DeadCellLooks::Look DeadCellLooks::lookOf(const std::string& name) {
  // FNV-1a: stable across platforms, unlike std::hash.
  uint32_t h = 2166136261u;
  // The cast makes the byte unsigned, since char may be signed on some platforms and would then
  // hash differently. Overflow wraps, as defined for unsigned integers.
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  // Picks from different parts of the hash so the three values don't move in step. A hash of 74565
  // gives variant 74565 % 4 = 1, angle 4660 % 360 = 340 and tint 0.18 + 0.04 * 3 = 0.30. Tint
  // ranges from 0.18 to 0.34.
  return {static_cast<int>(h % kVariants), static_cast<float>((h >> 4) % 360),
          0.18f + 0.04f * static_cast<float>((h >> 12) % 5)};
}

void DeadCellLooks::start() {
  vt::Engine& engine = vt::Engine::current();
  vt::GameObject* organs = engine.find("organs");
  vt::SpriteAtlas* atlas = engine.findService<vt::SpriteAtlas>();
  if (organs == nullptr || atlas == nullptr) return;
  // A std::function, because the lambda has to call itself by name.
  std::function<void(vt::GameObject&)> collect = [&](vt::GameObject& object) {
    if (Baseorgancell* cell = object.getComponent<Baseorgancell>()) {
      // The hue is read from the living picture's pixels when the first cell dies.
      auto hue = hues_.try_emplace(cell->livingsprite()).first;
      // The pointer into `hues_` stays valid as more entries are added, because std::map doesn't
      // move its nodes; a container that relocates elements would break it.
      cells_.push_back({cell, false, &*hue});
    }
    for (vt::GameObject* child : object.children()) {
      if (child) collect(*child);
    }
  };
  collect(*organs);
}

// Reads the pixels once per living picture and keeps the result in the shared entry. A sprite that
// isn't found is remembered as white too and isn't looked up again.
Color DeadCellLooks::hueOf(Hue& hue, const vt::SpriteAtlas& atlas) {
  if (!hue.second) {
    const vt::Sprite* sprite = atlas.find(hue.first);
    hue.second = sprite ? meanColour(*sprite) : Color::white();
  }
  return *hue.second;
}

void DeadCellLooks::update() {
  vt::SpriteAtlas* atlas = vt::Engine::current().findService<vt::SpriteAtlas>();
  if (atlas == nullptr) return;
  for (Watched& watched : cells_) {
    Baseorgancell* cell = watched.cell.get();
    if (cell == nullptr) continue;
    bool dead = cell->deadmarkshown();
    // `styled` starts false, so a cell that has never died is left untouched.
    if (dead == watched.styled) continue;
    // Recorded before the renderer is looked up, so a cell without one is passed over until its
    // state changes again.
    watched.styled = dead;
    vt::SpriteRenderer* picture = cell->gameObject().getComponent<vt::SpriteRenderer>();
    if (picture == nullptr) continue;
    if (dead) {
      Look look = lookOf(cell->gameObject().name());
      picture->setSprite(atlas->find(variantPath(look.variant)));
      // Moves from white towards the hue by the tint strength: a hue channel of 0.4 at tint 0.30
      // gives 1 - 0.30 * 0.6 = 0.82.
      picture->color = Color::white().lerp(hueOf(*watched.hue, *atlas), look.tint);
      cell->transform().setRotation(look.angle);
    } else {
      // Baseorgancell has shown the living picture again.
      picture->color = Color::white();
      // Undoes the turn given at death, since the living picture is shown upright.
      cell->transform().setRotation(0.0f);
    }
  }
}
