#pragma once

#include <string>

#include "platform/render/Color.h"
#include "platform/render/DrawList.h"

namespace vt {

/// Where the renderer's draw list goes: a window, or an offscreen picture. Made by a backend
/// and handed to the Renderer, which does not own it.
class DrawDevice {
 public:
  virtual ~DrawDevice() = default;
  /// Width of the output in pixels.
  virtual int width() const = 0;
  /// Height of the output in pixels.
  virtual int height() const = 0;
  /// True when the device shows every frame (a window); false when it only draws on request.
  virtual bool drawsEveryFrame() const = 0;
  /// Draws `list` over `background`. With a non-empty `screenshotPath` also writes the picture
  /// there as PNG; returns false (one log line) when that fails.
  virtual bool draw(const DrawList& list, const Color& background,
                    const std::string& screenshotPath) = 0;
};

}  // namespace vt
