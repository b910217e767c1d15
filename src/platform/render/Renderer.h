#pragma once

#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/render/DrawList.h"
#include "platform/render/ScreenshotShelf.h"

namespace vt {

class Camera;
class Canvas;
class DrawDevice;
class FogRevealer;
class SpriteRenderer;

/// Draws each frame: the world's sprites through the main camera, the fog of war over them,
/// then every UI canvas by sorting order. An engine service; the backend hands it a draw
/// device (a window, or an offscreen picture made only when a screenshot is asked for).
/// Without a device nothing is drawn, but the screen size still holds (540 x 960 by default)
/// for cameras and UI layout. F12 writes a screenshot under the data directory (see
/// ScreenshotShelf).
class Renderer : public EngineSystem {
 public:
  /// Runs in the Render phase.
  Renderer() : EngineSystem({FramePhase::Render, FrameRank::kRenderer}) {}
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  /// What the last drawn frame held.
  struct Stats {
    int sprites = 0;
    int quads = 0;
    int drawCalls = 0;
  };

  /// Uses `device` from now on (not owned; null detaches). Its size becomes the screen size.
  void setDevice(DrawDevice* device);
  DrawDevice* device() const { return device_; }
  /// Screen size used while there is no device.
  void setScreenSize(int width, int height);
  /// Screen size in pixels.
  int screenWidth() const;
  int screenHeight() const;

  /// Writes a PNG of the next drawn frame to `path`.
  void requestScreenshot(std::string path) { screenshot_ = std::move(path); }
  /// The screenshot waiting for the next drawn frame ("" when none).
  const std::string& pendingScreenshot() const { return screenshot_; }
  /// Builds and draws the frame now, writing a pending screenshot. False when there is no
  /// device or the screenshot could not be written.
  bool drawNow();

  /// Fills `list` with the current frame (world, fog, UI); usable without a device.
  void buildDrawList(DrawList& list);
  /// The list of the last drawn frame.
  const DrawList& drawList() const { return list_; }
  const Stats& stats() const { return stats_; }

  /// The camera that draws the world (see Camera::main).
  Camera* mainCamera() const;
  /// Canvases that are roots of a UI tree, in the order they became active.
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  const std::vector<FogRevealer*>& revealers() const { return revealers_; }
  /// Sprite renderers that are active and enabled.
  size_t spriteRendererCount() const { return sprites_.size(); }

  /// Registration, called by the components when they are enabled and disabled.
  void add(SpriteRenderer& sprite);
  void remove(SpriteRenderer& sprite);
  void add(Camera& camera);
  void remove(Camera& camera);
  void add(Canvas& canvas);
  void remove(Canvas& canvas);
  void add(FogRevealer& revealer);
  void remove(FogRevealer& revealer);

  void render() override;

 private:
  struct SortEntry {
    int order;
    float z;
    int id;
    SpriteRenderer* sprite;
  };
  void drawWorld(DrawList& list, Camera& camera);
  void drawFog(DrawList& list, Camera& camera);

  DrawDevice* device_ = nullptr;
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
  std::string screenshot_;
  ScreenshotShelf shelf_;
  DrawList list_;
  Stats stats_;
  std::vector<SortEntry> sortScratch_;
  std::vector<SpriteRenderer*> sprites_;
  std::vector<Camera*> cameras_;
  std::vector<Canvas*> canvases_;
  std::vector<FogRevealer*> revealers_;
};

}  // namespace vt
