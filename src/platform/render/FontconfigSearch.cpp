// The desktop's font search: the first installed font that covers the game's texts.
#include <fontconfig/fontconfig.h>

#include "platform/render/FontLocator.h"

namespace vt::FontLocator {

// Has fontconfig sort the installed fonts by closeness to a pattern, then takes the first one that
// really contains every required character. The check is needed because the sort only ranks fonts
// and may put an incomplete one first.
std::optional<FontFile> findInstalled(std::string& error) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) {
    error = "fontconfig could not be initialised; pass a font with --font FILE";
    return std::nullopt;
  }
  FcCharSet* wanted = FcCharSetCreate();
  for (char32_t c : requiredCharacters()) FcCharSetAddChar(wanted, static_cast<FcChar32>(c));
  FcPattern* pattern = FcPatternCreate();
  // The family is a preference: another font is still accepted when this one is not installed.
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei"));
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  // fontconfig expects both substitutions to be applied to the pattern before sorting.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // FcFalse turns off trimming, which would drop fonts that add no characters to those ranked
  // before them.
  FcFontSet* fonts = FcFontSort(config, pattern, FcFalse, nullptr, &result);

  std::optional<FontFile> found;
  for (int i = 0; fonts && i < fonts->nfont && !found; ++i) {
    FcPattern* font = fonts->fonts[i];
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    // `has` and `file` point into the font's pattern and must not be freed here.
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch) continue;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    bool complete = true;
    for (char32_t c : requiredCharacters()) {
      complete = complete && FcCharSetHasChar(has, static_cast<FcChar32>(c));
    }
    if (complete) found = FontFile{reinterpret_cast<const char*>(file), index};
  }
  // Comes after the loop because FontFile has by then copied the path out of the pattern.
  if (fonts) FcFontSetDestroy(fonts);
  FcPatternDestroy(pattern);
  FcCharSetDestroy(wanted);
  FcConfigDestroy(config);
  if (!found) {
    error =
        "no installed font covers Chinese, Japanese, Korean, Cyrillic and Latin text; install "
        "fonts-wqy-microhei or pass a font with --font FILE";
  }
  return found;
}

}  // namespace vt::FontLocator
