#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Color.h"

namespace vt {

/// A rectangle in whole pixels, top-left origin, y down (the draw device's space).
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

/// One corner of a drawn triangle: position in pixels (top-left origin), colour, texture
/// coordinate 0..1.
struct DrawVertex {
  float x = 0.0f;
  float y = 0.0f;
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;
  float u = 0.0f;
  float v = 0.0f;
};

/// A run of triangles that share a texture and a clip rectangle: one device call.
struct DrawCommand {
  std::shared_ptr<const Bitmap> texture;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  std::optional<PixelRect> clip;
};

/// The frame's drawing as textured quads, in drawing order. Consecutive quads with the same
/// texture and clip join one command, so thousands of sprites cost a handful of calls.
class DrawList {
 public:
  /// Forgets everything (keeps the memory).
  void clear();
  /// Clips the quads added from now on (none: the whole screen).
  void setClip(std::optional<PixelRect> clip) { clip_ = clip; }
  /// The output's size in pixels: an axis-aligned quad added from now on is cut to it (its
  /// texture region with it), and a quad wholly outside is dropped. The device then never
  /// handles a quad larger than the output, as a sprite under a zoomed-in camera would be.
  void setBounds(float width, float height) { bounds_ = Vec2{width, height}; }
  const std::optional<PixelRect>& clip() const { return clip_; }
  /// A quad with corners in order top-left, top-right, bottom-right, bottom-left (pixels) and
  /// the texture region (u0, v0) to (u1, v1) mapped onto them.
  void addQuad(const std::shared_ptr<const Bitmap>& texture, const Vec2 (&corners)[4], float u0,
               float v0, float u1, float v1, const Color& color);
  /// An axis-aligned quad (x0, y0) top-left to (x1, y1) bottom-right in pixels.
  void addRect(const std::shared_ptr<const Bitmap>& texture, float x0, float y0, float x1, float y1,
               float u0, float v0, float u1, float v1, const Color& color);

  /// The quads' corners, their triangle indices and the device calls, in drawing order.
  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  /// Quads added since the last clear.
  size_t quadCount() const { return vertices_.size() / 4; }

 private:
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawCommand> commands_;
  std::optional<PixelRect> clip_;
  std::optional<Vec2> bounds_;
};

}  // namespace vt
