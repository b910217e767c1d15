/*
 * Recognises lung objects by a case-sensitive search for the word anywhere in their name.
 */
#include "pathogens/shuyi_bullet.h"

#include <string_view>

namespace {
bool contains(std::string_view text, std::string_view word) {
  return text.find(word) != std::string_view::npos;
}
}  // namespace

bool shuyi_bullet::homeOrganMatch(const vt::GameObject& other) const {
  return contains(other.name(), "lung");
}
