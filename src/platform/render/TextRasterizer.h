#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/render/Bitmap.h"
#include "platform/render/FontLocator.h"

typedef struct _TTF_Font TTF_Font;

namespace vt {

/// Measures and rasterises text with the game's one font (SDL_ttf), as an engine service.
/// Pictures are white with the glyph coverage in alpha, so any colour tints them; they are
/// cached by (lines, pixel size, alignment) and dropped after some frames unused.
class TextRasterizer : public EngineSystem {
 public:
  /// Horizontal alignment of lines inside the picture.
  enum class LineAlign { Left, Center, Right };

  /// Starts SDL_ttf; no font is open until open() or the first use.
  TextRasterizer();
  ~TextRasterizer() override;
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  /// Uses `font` from now on. False with `error` set when it cannot be opened.
  bool open(const FontFile& font, std::string& error);
  /// Whether a font is open. When none was opened the first use looks one up (once).
  bool ready();
  const FontFile& font() const { return font_; }
  /// Whether the font draws `character` (a glyph that has ink, or a space).
  bool hasGlyph(char32_t character);

  /// Distance between baselines in pixels at `pixelSize`.
  int lineHeight(int pixelSize);
  /// Width in pixels of one line of text.
  int measure(std::string_view line, int pixelSize);
  /// The text broken into lines no wider than `width` pixels (0: only at '\n'). Breaks at
  /// spaces, and between characters of scripts written without spaces (CJK, kana); a word
  /// wider than the line is broken between characters.
  std::vector<std::string> wrap(std::string_view text, int pixelSize, int width);
  /// The picture of `lines` at `pixelSize`, lines aligned inside it; cached. Null when there is
  /// no font or nothing to draw.
  std::shared_ptr<const Bitmap> rasterize(const std::vector<std::string>& lines, int pixelSize,
                                          LineAlign align);

  /// Pictures in the cache, and pictures made since the start (for tests of the cache).
  size_t cachedCount() const { return cache_.size(); }
  int rasterizedCount() const { return rasterized_; }

  /// End of frame: drops pictures not used for a while.
  void render() override;

 private:
  struct Entry {
    std::shared_ptr<const Bitmap> bitmap;
    int lastUsed = 0;
  };
  void setSize(int pixelSize);
  // `text` with characters whose glyph is blank in this font spelt out ("℃" as "°C").
  std::string substitute(std::string_view text);

  TTF_Font* ttf_ = nullptr;
  FontFile font_;
  bool looked_ = false;
  int size_ = 0;
  std::unordered_map<std::string, Entry> cache_;
  std::unordered_map<char32_t, bool> blank_;
  int frame_ = 0;
  int rasterized_ = 0;
};

}  // namespace vt
