#pragma once

#include <memory>

#include "platform/render/DrawDevice.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace vt {

class Engine;
class SdlDrawDevice;

/// The backend of a run without a window or an audio device. It is the renderer's draw
/// device but draws only when a screenshot is asked for, with SDL's software renderer on an
/// offscreen surface made on first use; input comes from the input script alone.
class HeadlessBackend : public DrawDevice {
 public:
  /// A screen of `width` x `height` pixels.
  explicit HeadlessBackend(int width = 540, int height = 960);
  ~HeadlessBackend() override;
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  /// Becomes `engine`'s draw device; detached again when destroyed.
  void attach(Engine& engine);
  void detach();
  /// The screen becomes `width` x `height` pixels (the picture is made again when next drawn).
  void resize(int width, int height);

  int width() const override { return width_; }
  int height() const override { return height_; }
  bool drawsEveryFrame() const override { return false; }
  bool draw(const DrawList& list, const Color& background,
            const std::string& screenshotPath) override;

 private:
  bool makeSurface();

  int width_;
  int height_;
  Engine* engine_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlDrawDevice> device_;
};

}  // namespace vt
