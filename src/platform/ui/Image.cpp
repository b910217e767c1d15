/*
 * Gives an image its sprite, passed in directly or looked up by path in the SpriteAtlas service.
 */
#include "platform/ui/Image.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/QuotedText.h"
#include "platform/render/SpriteAtlas.h"

namespace vt {

void Image::setSprite(const Sprite* sprite) {
  sprite_ = sprite ? *sprite : Sprite{};
  // Overwrites type on every call, so a caller wanting another type must set it afterwards.
  type = sprite_.border.any() ? Type::Sliced : Type::Simple;
}

bool Image::setSprite(std::string_view path) {
  const Sprite* found = Engine::current().service<SpriteAtlas>().find(path);
  if (!found) {
    logError("ui", "no sprite at " + vt::quoted(path));
    setSprite(nullptr);
    return false;
  }
  setSprite(found);
  return true;
}

}  // namespace vt
