#include "platform/backend/HeadlessBackend.h"

#include <SDL.h>

#include "platform/backend/SdlDrawDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace vt {

HeadlessBackend::HeadlessBackend(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

HeadlessBackend::~HeadlessBackend() {
  detach();
  // Freed in reverse order of creation, since the draw device was built on the renderer and the
  // renderer on the surface.
  device_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessBackend::attach(Engine& engine) {
  engine_ = &engine;
  engine.service<Renderer>().setDevice(this);
}

void HeadlessBackend::detach() {
  // The engine may be gone or replaced by now, so the stored pointer is compared before it is
  // used. Another device set since then is left in place.
  if (!engine_ || !Engine::exists() || &Engine::current() != engine_) return;
  if (Renderer* r = engine_->findService<Renderer>(); r && r->device() == this) {
    r->setDevice(nullptr);
  }
  engine_ = nullptr;
}

void HeadlessBackend::resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  device_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
}

bool HeadlessBackend::makeSurface() {
  if (device_) return true;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    logError("render", std::string("cannot make the offscreen picture: ") + SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    logError("render", std::string("cannot make the software renderer: ") + SDL_GetError());
    // Freed and nulled so that the next draw can try again without leaking this surface.
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    return false;
  }
  device_ = std::make_unique<SdlDrawDevice>(renderer_, false);
  return true;
}

bool HeadlessBackend::draw(const DrawList& list, const Color& background,
                           const std::string& screenshotPath) {
  if (!makeSurface()) return false;
  return device_->draw(list, background, screenshotPath);
}

}  // namespace vt
