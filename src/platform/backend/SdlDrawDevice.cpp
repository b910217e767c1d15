/*
 * Turns a draw list into SDL_RenderGeometryRaw calls and, on request, a PNG of the result. draw
 * advances the frame counter, clears the output, then asks texture for the SDL copy of each drawn
 * command's bitmap, which is uploaded when it is new or its version has moved. Cached textures are
 * keyed by bitmap address, with a weak pointer to tell whether that address still means the same
 * bitmap. dropUnused sweeps the cache from time to time, using the frame number stamped on an
 * entry at its last use.
 */
#include "platform/backend/SdlDrawDevice.h"

#include <SDL.h>

#include <cstddef>

#include "platform/backend/PngEncoder.h"
#include "platform/core/FileWrite.h"
#include "platform/core/Log.h"
#include "platform/core/QuotedText.h"

namespace vt {
namespace {
// Frames a texture may stay unused before it is freed (its bitmap is gone or unused).
constexpr int kUnusedFrames = 600;

static_assert(offsetof(DrawVertex, r) + 4 <= offsetof(DrawVertex, u),
              "vertex colour bytes must be contiguous");
}  // namespace

SdlDrawDevice::SdlDrawDevice(SDL_Renderer* renderer, bool everyFrame)
    : renderer_(renderer), everyFrame_(everyFrame) {}

// Textures belong to the renderer that made them, so this device must go while renderer_ is still
// alive.
SdlDrawDevice::~SdlDrawDevice() {
  for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
}

int SdlDrawDevice::width() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlDrawDevice::height() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

// With a null or empty bitmap the result is null, which makes SDL fill the triangles with the
// vertex colours alone.
SDL_Texture* SdlDrawDevice::texture(const std::shared_ptr<const Bitmap>& bitmap) {
  if (!bitmap || bitmap->empty()) return nullptr;
  Entry& entry = textures_[bitmap.get()];
  // Another bitmap may have been made at the address of a freed one.
  if (entry.texture && entry.owner.lock() != bitmap) {
    SDL_DestroyTexture(entry.texture);
    entry = Entry{};
  }
  // SDL fixes a texture's size at creation, so a resized bitmap needs a new texture, not just an
  // upload.
  if (entry.texture && (entry.width != bitmap->width() || entry.height != bitmap->height())) {
    SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
  }
  if (!entry.texture) {
    entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      bitmap->width(), bitmap->height());
    if (!entry.texture) {
      logError("render", std::string("cannot make a texture: ") + SDL_GetError());
      // The lookup above inserted an entry; without a texture it is taken out again, so that
      // dropUnused and the destructor meet no null texture and the next draw tries afresh.
      textures_.erase(bitmap.get());
      return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    entry.owner = bitmap;
    entry.width = bitmap->width();
    entry.height = bitmap->height();
    // One behind on purpose, so the check below uploads the pixels of a new texture; from version
    // 0 it wraps to 4294967295, which still differs.
    entry.version = bitmap->version() - 1;
  }
  if (entry.version != bitmap->version()) {
    SDL_UpdateTexture(entry.texture, nullptr, bitmap->pixels().data(), bitmap->width() * 4);
    entry.version = bitmap->version();
  }
  entry.lastUsed = frame_;
  return entry.texture;
}

void SdlDrawDevice::dropUnused() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // With draw sweeping at multiples of 120, a live bitmap last used in frame 1000 stays at 1560
    // (560 frames) and goes at 1680 (680 frames).
    if (it->second.owner.expired() || frame_ - it->second.lastUsed > kUnusedFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

bool SdlDrawDevice::draw(const DrawList& list, const Color& background,
                         const std::string& screenshotPath) {
  ++frame_;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Color::toByte(background.r), Color::toByte(background.g),
                         Color::toByte(background.b), 255);
  SDL_RenderClear(renderer_);

  std::string drawError;
  const std::vector<DrawVertex>& vertices = list.vertices();
  const std::vector<int>& indices = list.indices();
  for (const DrawCommand& command : list.commands()) {
    if (command.indexCount == 0) continue;
    if (command.clip) {
      SDL_Rect clip{command.clip->x, command.clip->y, command.clip->width, command.clip->height};
      SDL_RenderSetClipRect(renderer_, &clip);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_Texture* tex = texture(command.texture);
    const DrawVertex* v = vertices.data();
    // Indices count from the start of the whole vertex list, so the full list goes with each call
    // and firstIndex picks the command's part. The first error is kept and the remaining commands
    // are still drawn.
    if (SDL_RenderGeometryRaw(renderer_, tex, &v->x, sizeof(DrawVertex),
                              reinterpret_cast<const SDL_Color*>(&v->r), sizeof(DrawVertex), &v->u,
                              sizeof(DrawVertex), static_cast<int>(vertices.size()),
                              indices.data() + command.firstIndex,
                              static_cast<int>(command.indexCount), sizeof(int)) != 0 &&
        drawError.empty()) {
      drawError = SDL_GetError();
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);

  bool ok = true;
  if (!drawError.empty()) {
    // A picture with parts missing is no screenshot; a window shows what it could draw and
    // says so once until drawing works again.
    if (!screenshotPath.empty()) {
      logError("render", "cannot write the screenshot " + quotedPath(screenshotPath) +
                             ": the frame could not be drawn (" + drawError + ")");
      ok = false;
    } else if (!drawFailing_) {
      logError("render", "cannot draw the frame: " + drawError);
    }
    drawFailing_ = true;
  } else {
    drawFailing_ = false;
    // Read back before the present below, since SDL leaves the back buffer's contents undefined
    // afterwards.
    if (!screenshotPath.empty()) ok = saveScreenshot(screenshotPath);
  }
  if (everyFrame_) SDL_RenderPresent(renderer_);
  if (frame_ % 120 == 0) dropUnused();
  return ok;
}

bool SdlDrawDevice::saveScreenshot(const std::string& path) {
  int w = width();
  int h = height();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    logError("render", std::string("cannot make the screenshot: ") + SDL_GetError());
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                 surface->pitch) == 0;
  if (ok) {
    // The picture is opaque whatever the output's alpha holds.
    for (int y = 0; y < h; ++y) {
      uint8_t* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
      // RGBA32 stores its bytes as R, G, B, A on either byte order: the alpha of pixel 2 is byte 2
      // * 4 + 3 = 11. Rows step by pitch, which may exceed w * 4.
      for (int x = 0; x < w; ++x) row[x * 4 + 3] = 255;
    }
  }
  std::string error = ok ? std::string() : SDL_GetError();
  if (ok) {
    // Encoded first and written with every step checked: the image library reports success
    // even when the file's last bytes never reach a full disk.
    std::optional<std::string> png = encodePng(surface, error);
    std::optional<std::string> failure = png ? writeWholeFile(path, *png) : error;
    ok = !failure;
    if (failure) error = *failure;
  }
  if (!ok) logError("render", "cannot write the screenshot " + quotedPath(path) + ": " + error);
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace vt
