#pragma once

#include <array>
#include <string_view>

#include "platform/render/Color.h"

/// The one table of pathogen colours, read by the battle's sprites and the gallery alike.
/// Each antigen type has a base colour ("common"), each other variation its own colour, so that
/// a variation looks the same whatever the type. The bases are chosen away from every organ
/// hue, from the macrophage's cream, from a dead cell's grey and from each other (CIELAB
/// ΔE of at least 20; a test checks it).
namespace PathogenPalette {

/// One antigen type's base colour.
struct Base {
  std::string_view type;
  uint32_t rgb;
};

/// The base colours of the ten antigen types ("v_hiv" is reserved and never raised).
inline constexpr std::array<Base, 10> bases{{
    {"b_lianqiu", 0x1FB89C},    // streptococcus: jade, away from the brain's lavender
    {"b_putao", 0x9AA526},      // staphylococcus: olive gold, away from the stomach's orange
    {"b_shuyi", 0x3C5FB0},      // plague bacillus: slate blue, away from the macrophage's cream
    {"b_youmen", 0x5CD0F5},     // helicobacter: sky blue
    {"v_kesa", 0xFF6FB0},       // coxsackie virus: pink
    {"v_yigan", 0xB0E030},      // hepatitis B: chartreuse
    {"v_kuangquan", 0x1E7A50},  // rabies: forest green
    {"v_liugan", 0x6A3AF0},     // influenza: violet, no longer the grey of a dead cell
    {"o_cancer", 0x7D4CA0},     // cancer cell: purple
    {"v_hiv", 0xE0E0E0},
}};

/// The colours of the four marked variations, in the order "intelligent", "velocity",
/// "aooc", "dgrst".
inline constexpr std::array<Base, 4> variations{{
    {"intelligent", 0x4C86FF},
    {"velocity", 0xF5DC3C},
    {"aooc", 0xE448C8},
    {"dgrst", 0x4CCB5A},
}};

/// The base colour of antigen type `type`; a neutral grey for an unknown type.
vt::Color baseColour(std::string_view type);
/// The colour of variation `variation`, or clear for "common" (and any unknown suffix).
vt::Color variationColour(std::string_view variation);
/// What a pathogen of `type` in `variation` is filled with: the variation's colour, or the
/// type's base for "common".
vt::Color colourOf(std::string_view type, std::string_view variation);

}  // namespace PathogenPalette
