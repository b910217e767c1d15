/*
 * Recognises home organs by tag for the brain and by name fragment for the others, so a name like
 * "heartcell7" matches through "heart".
 */
#include "pathogens/Putao_bullets.h"

#include <string_view>

#include "core/Identifiers.h"

namespace {
bool contains(std::string_view text, std::string_view word) {
  return text.find(word) != std::string_view::npos;
}
}  // namespace

bool Putao_bullets::homeOrganMatch(const vt::GameObject& other) const {
  for (std::string_view tag : Identifiers::braintags) {
    if (other.compareTag(tag)) return true;
  }
  return contains(other.name(), "heart") || contains(other.name(), "intestinecell");
}
