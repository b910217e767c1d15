/*
 * Looks colours up by linear search of the header's tables, with a clear result from the variation
 * table meaning "use the type's base".
 */
#include "content/pathogens/PathogenPalette.h"

namespace PathogenPalette {

vt::Color baseColour(std::string_view type) {
  for (const Base& base : bases) {
    if (base.type == type) return vt::Color::hex(base.rgb);
  }
  return vt::Color::hex(0x9A9A9A);
}

vt::Color variationColour(std::string_view variation) {
  for (const Base& entry : variations) {
    if (entry.type == variation) return vt::Color::hex(entry.rgb);
  }
  return vt::Color::clear();
}

vt::Color colourOf(std::string_view type, std::string_view variation) {
  vt::Color colour = variationColour(variation);
  // "v_kesa" with "common" gives 0xFF6FB0; with "velocity" it gives 0xF5DC3C.
  return colour.a > 0.0f ? colour : baseColour(type);
}

}  // namespace PathogenPalette
