/*
 * Keeps its own copy of the chosen sprite and joins or leaves the renderer's list as it is enabled
 * and disabled.
 */
#include "platform/render/SpriteRenderer.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/QuotedText.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlas.h"

namespace vt {

void SpriteRenderer::setSprite(const Sprite* sprite) { sprite_ = sprite ? *sprite : Sprite{}; }

bool SpriteRenderer::setSprite(std::string_view path) {
  const Sprite* found = Engine::current().service<SpriteAtlas>().find(path);
  if (!found) {
    logError("render", "no sprite at " + vt::quoted(path));
    // Clears the previous picture; an empty sprite is not valid(), so drawWorld() skips it.
    sprite_ = Sprite{};
    return false;
  }
  sprite_ = *found;
  return true;
}

void SpriteRenderer::onEnable() { Engine::current().service<Renderer>().add(*this); }

void SpriteRenderer::onDisable() {
  // Unlike onEnable(), this accepts that there may be no renderer.
  if (Renderer* r = Engine::current().findService<Renderer>()) r->remove(*this);
}

}  // namespace vt
