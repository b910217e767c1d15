#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/QuotedText.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawDevice.h"
#include "platform/render/FogOfWar.h"
#include "platform/render/FogRevealer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasDrawer.h"

namespace vt {

void Renderer::setDevice(DrawDevice* device) { device_ = device; }

void Renderer::setScreenSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

int Renderer::screenWidth() const { return device_ ? std::max(device_->width(), 1) : width_; }

int Renderer::screenHeight() const { return device_ ? std::max(device_->height(), 1) : height_; }

// The first registered camera tagged MainCamera wins; without one the earliest registered camera
// serves, and null means no world is drawn.
Camera* Renderer::mainCamera() const {
  for (Camera* c : cameras_) {
    if (c->gameObject().compareTag("MainCamera")) return c;
  }
  return cameras_.empty() ? nullptr : cameras_.front();
}

// slot_ is the sprite's index in sprites_, or -1 while it is not listed. That makes a second add
// harmless and lets remove() work without a search.
void Renderer::add(SpriteRenderer& sprite) {
  if (sprite.slot_ >= 0) return;
  sprite.slot_ = static_cast<int>(sprites_.size());
  sprites_.push_back(&sprite);
}

void Renderer::remove(SpriteRenderer& sprite) {
  if (sprite.slot_ < 0) return;
  // Swap-remove: drawing order comes from sorting, not from this list.
  SpriteRenderer* last = sprites_.back();
  sprites_[sprite.slot_] = last;
  // Removing B from [A, B, C] moves C to slot 1 and leaves [A, C]. When the sprite is itself the
  // last one, this line changes nothing, and the -1 must come afterwards to mark it as gone.
  last->slot_ = sprite.slot_;
  sprites_.pop_back();
  sprite.slot_ = -1;
}

namespace {
template <class T>
void addOnce(std::vector<T*>& list, T& item) {
  // Appending keeps registration order, which mainCamera() relies on for its fallback.
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
}  // namespace

void Renderer::add(Camera& camera) { addOnce(cameras_, camera); }
void Renderer::remove(Camera& camera) { std::erase(cameras_, &camera); }
void Renderer::add(Canvas& canvas) { addOnce(canvases_, canvas); }
void Renderer::remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
void Renderer::add(FogRevealer& revealer) { addOnce(revealers_, revealer); }
void Renderer::remove(FogRevealer& revealer) { std::erase(revealers_, &revealer); }

void Renderer::drawWorld(DrawList& list, Camera& camera) {
  const float width = static_cast<float>(screenWidth());
  const float height = static_cast<float>(screenHeight());
  const float unit = camera.unitsPerPixel();
  // Guards the division below; the sprite count then stays at the zero set by buildDrawList().
  if (unit <= 0.0f) return;
  const float pixelsPerUnit = 1.0f / unit;
  const Vec3 eye = camera.transform().position();
  const Vec2 halfView = camera.viewSize() * 0.5f;
  FogOfWar* fog = camera.gameObject().getComponent<FogOfWar>();
  if (fog && !fog->isActiveAndEnabled()) fog = nullptr;

  sortScratch_.clear();
  for (SpriteRenderer* s : sprites_) {
    if (!s->visible || !s->sprite_.valid() || s->color.a <= 0.0f) continue;
    Vec3 p = s->transform().position();
    sortScratch_.push_back({s->sortingOrder, p.z, s->instanceId(), s});
  }
  std::sort(sortScratch_.begin(), sortScratch_.end(), [](const SortEntry& a, const SortEntry& b) {
    if (a.order != b.order) return a.order < b.order;
    // Larger z goes first so that lower z is painted over it. The id settles ties, because
    // std::sort is not stable and swap-removal shuffles sprites_.
    if (a.z != b.z) return a.z > b.z;
    return a.id < b.id;
  });

  int drawn = 0;
  for (const SortEntry& entry : sortScratch_) {
    SpriteRenderer& s = *entry.sprite;
    const Sprite& sprite = s.sprite_;
    const Transform& t = s.transform();
    Vec3 position = t.position();
    Vec3 scale = t.lossyScale();
    Vec2 size{sprite.width / sprite.pixelsPerUnit * scale.x,
              sprite.height / sprite.pixelsPerUnit * scale.y};
    // Edges are measured from the pivot: a 200 pixel wide sprite at 100 pixels per unit and scale
    // 1 is 2 units wide, so pivot.x 0.25 gives left -0.5 and right 1.5.
    float left = -sprite.pivot.x * size.x;
    float right = left + size.x;
    float bottom = -sprite.pivot.y * size.y;
    float top = bottom + size.y;
    // Cull by a circle around the pivot that holds every corner.
    float reach =
        std::sqrt(std::max(left * left, right * right) + std::max(bottom * bottom, top * top));
    // The circle holds at any rotation, so sprites are dropped before any sine or cosine. Edges
    // -0.5, 1.5 and -2, 2 give a reach of sqrt(2.25 + 4) = 2.5.
    if (std::abs(position.x - eye.x) > halfView.x + reach ||
        std::abs(position.y - eye.y) > halfView.y + reach) {
      continue;
    }
    // Only the pivot point is tested, so a large sprite appears or vanishes as a whole.
    if (s.hiddenByFog && fog && !fog->revealed(position.xy())) continue;

    // Top-left first, then clockwise with y up, to match u0, v0 as the top-left of the page
    // region.
    Vec2 local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    float degrees = t.rotation();
    float c = 1.0f;
    float sn = 0.0f;
    if (degrees != 0.0f) {
      float radians = degrees * std::numbers::pi_v<float> / 180.0f;
      c = std::cos(radians);
      sn = std::sin(radians);
    }
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
      float wx = position.x + local[i].x * c - local[i].y * sn;
      float wy = position.y + local[i].x * sn + local[i].y * c;
      // World y points up and screen y down, hence the subtraction. On a 540 x 960 screen at 100
      // pixels per unit, a point 1 unit right of and above the eye lands at (370, 380).
      corners[i] = {(wx - eye.x) * pixelsPerUnit + width * 0.5f,
                    height * 0.5f - (wy - eye.y) * pixelsPerUnit};
    }
    float pageWidth = static_cast<float>(sprite.page->width());
    float pageHeight = static_cast<float>(sprite.page->height());
    float u0 = sprite.x / pageWidth;
    float u1 = (sprite.x + sprite.width) / pageWidth;
    float v0 = sprite.y / pageHeight;
    float v1 = (sprite.y + sprite.height) / pageHeight;
    // Swapping texture coordinates mirrors the picture inside its unchanged rectangle, so an
    // off-centre pivot does not move it.
    if (s.flipX) std::swap(u0, u1);
    if (s.flipY) std::swap(v0, v1);
    list.addQuad(sprite.page->texture(), corners, u0, v0, u1, v1, s.color);
    ++drawn;
  }
  stats_.sprites = drawn;
}

void Renderer::drawFog(DrawList& list, Camera& camera) {
  FogOfWar* fog = camera.gameObject().getComponent<FogOfWar>();
  if (!fog || !fog->isActiveAndEnabled()) return;
  const std::shared_ptr<Bitmap>& bitmap = fog->paint(camera, screenWidth(), screenHeight());
  // Each fog pixel covers a square of cellPixels screen pixels, at least 1: a bitmap 68 wide with
  // cells of 8 spans 544.
  float cell = static_cast<float>(std::max(1, fog->cellPixels));
  list.addRect(bitmap, 0.0f, 0.0f, bitmap->width() * cell, bitmap->height() * cell, 0.0f, 0.0f,
               1.0f, 1.0f, Color::white());
}

void Renderer::buildDrawList(DrawList& list) {
  list.clear();
  list.setBounds(static_cast<float>(screenWidth()), static_cast<float>(screenHeight()));
  stats_ = {};
  if (Camera* camera = mainCamera()) {
    drawWorld(list, *camera);
    drawFog(list, *camera);
  }
  // Canvases are drawn even when there is no camera.
  CanvasDrawer::draw(list, canvases_, screenWidth(), screenHeight());
  list.setClip(std::nullopt);
  stats_.quads = static_cast<int>(list.quadCount());
  stats_.drawCalls = static_cast<int>(list.commands().size());
}

bool Renderer::drawNow() {
  if (!device_) return false;
  buildDrawList(list_);
  Camera* camera = mainCamera();
  Color background = camera ? camera->background : Color::black();
  std::string path;
  // Taking the path out before drawing means each request is tried once, even if the device fails.
  path.swap(screenshot_);
  bool ok = device_->draw(list_, background, path);
  if (ok && !path.empty()) logLine("render", "screenshot written to " + quotedPath(path));
  return ok;
}

void Renderer::render() {
  Engine& engine = Engine::current();
  if (Input* input = engine.findService<Input>(); input && input->keyPressed(Key::F12)) {
    if (std::optional<std::string> path = shelf_.take(engine.store().file().parent_path(),
                                                      engine.time().frameCount,
                                                      engine.time().unscaledTime)) {
      requestScreenshot(std::move(*path));
    }
  }
  if (!device_) return;
  if (device_->drawsEveryFrame() || !screenshot_.empty()) drawNow();
}

}  // namespace vt
