/*
 * Recognises the projectile's home organs purely by text found in the other object's name.
 */
#include "pathogens/lianqiu_bullet.h"

#include <string_view>

namespace {
// Case-sensitive, and matches anywhere in the text.
bool contains(std::string_view text, std::string_view word) {
  return text.find(word) != std::string_view::npos;
}
}  // namespace

bool lianqiu_bullet::homeOrganMatch(const vt::GameObject& other) const {
  return contains(other.name(), "lung") || contains(other.name(), "heart") ||
         contains(other.name(), "kidneycell");
}
