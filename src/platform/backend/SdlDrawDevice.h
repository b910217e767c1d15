#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/DrawDevice.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vt {

/// Draws draw lists with an SDL renderer (a window's, or a software one on an offscreen
/// surface): bitmaps become textures on first use and again when they change; each command is
/// one SDL_RenderGeometry call. Does not own the renderer.
class SdlDrawDevice : public DrawDevice {
 public:
  /// `everyFrame`: a window that shows every frame (and presents it after drawing).
  SdlDrawDevice(SDL_Renderer* renderer, bool everyFrame);
  ~SdlDrawDevice() override;
  SdlDrawDevice(const SdlDrawDevice&) = delete;
  SdlDrawDevice& operator=(const SdlDrawDevice&) = delete;

  int width() const override;
  int height() const override;
  bool drawsEveryFrame() const override { return everyFrame_; }
  bool draw(const DrawList& list, const Color& background,
            const std::string& screenshotPath) override;

  /// Textures held now.
  size_t textureCount() const { return textures_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Bitmap> owner;
    SDL_Texture* texture = nullptr;
    uint32_t version = 0;
    int width = 0;
    int height = 0;
    int lastUsed = 0;
  };
  SDL_Texture* texture(const std::shared_ptr<const Bitmap>& bitmap);
  bool saveScreenshot(const std::string& path);
  void dropUnused();

  SDL_Renderer* renderer_;
  bool everyFrame_;
  std::unordered_map<const Bitmap*, Entry> textures_;
  int frame_ = 0;
  // The last frame could not be drawn whole (told once until drawing works again).
  bool drawFailing_ = false;
};

}  // namespace vt
