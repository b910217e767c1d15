#include "platform/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace vt {
namespace {
// Frames a cached picture may stay unused before it is dropped.
constexpr int kCacheFrames = 240;

// The byte length of the UTF-8 sequence starting with `lead` (1 for stray bytes).
size_t sequenceLength(unsigned char lead) {
  // The highest lead is tested first because each test also admits the larger ones. Continuation
  // bytes (0x80 to 0xBF) fall through to 1.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Joins the payload bits of one sequence; continuation bytes are masked, not checked. For '℃' (E2
// 84 83) the parts are 0x2000, 0x100 and 0x03, which give U+2103.
char32_t decode(std::string_view s, size_t at, size_t length) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[at + i]); };
  if (at + length > s.size()) return 0xFFFD;
  switch (length) {
    case 2:
      return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    case 3:
      return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    case 4:
      return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
             (byte(3) & 0x3F);
    default:
      return byte(0);
  }
}

// Scripts written without spaces between words: a line may break between any two characters.
bool breaksAnywhere(char32_t c) {
  // The first range also takes in CJK punctuation and kana. Hangul syllables (from U+AC00) lie
  // outside the ranges, so Korean breaks at its spaces.
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that must not begin a line.
bool closing(char32_t c) {
  return c == U'，' || c == U'。' || c == U'、' || c == U'！' || c == U'？' || c == U'：' ||
         c == U'；' || c == U'）' || c == U'」' || c == U'』' || c == U'!' || c == U'?' ||
         c == U',' || c == U'.' || c == U')' || c == U':' || c == U';';
}

// Each space is a piece of its own, which lets wrap() drop it at a line's edge.
struct Piece {
  std::string text;
  bool space = false;
};

// Splits a paragraph into pieces a line may break between.
std::vector<Piece> pieces(std::string_view paragraph) {
  std::vector<Piece> out;
  size_t i = 0;
  while (i < paragraph.size()) {
    size_t length = sequenceLength(static_cast<unsigned char>(paragraph[i]));
    length = std::min(length, paragraph.size() - i);
    char32_t c = decode(paragraph, i, length);
    std::string_view bytes = paragraph.substr(i, length);
    if (c == U' ') {
      out.push_back({" ", true});
    } else if (breaksAnywhere(c) || closing(c)) {
      if (closing(c) && !out.empty() && out.back().text.empty()) out.pop_back();
      if (closing(c) && !out.empty() && !out.back().space) {
        out.back().text += bytes;
      } else {
        out.push_back({std::string(bytes), false});
      }
      // A character after a CJK one (or its full-width punctuation) starts a new piece; Latin
      // punctuation breaks only at a space ("|$:400", "1,234.5" stay whole).
      if (breaksAnywhere(c) || c >= 0x80) out.push_back({"", false});
    } else {
      if (out.empty() || out.back().space) out.push_back({"", false});
      out.back().text += bytes;
    }
    i += length;
  }
  std::erase_if(out, [](const Piece& p) { return p.text.empty(); });
  return out;
}

// Symbols some fonts map to an empty glyph, and how to spell them instead.
struct Spelling {
  // The same symbol twice: `character` is for the glyph lookup, `bytes` for the search in UTF-8
  // text. The two must agree.
  char32_t character;
  const char* bytes;
  const char* spelt;
};
constexpr Spelling kSpellings[] = {{U'℃', "℃", "°C"}, {U'℉', "℉", "°F"}};

std::string trimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}
}  // namespace

TextRasterizer::TextRasterizer() : EngineSystem({FramePhase::None, 0}) {
  // A failed start is only logged. Opening a font then fails as well, so ready() stays false.
  if (TTF_Init() != 0) logError("text", std::string("SDL_ttf could not start: ") + TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
  cache_.clear();
  // The font has to be closed before TTF_Quit shuts the library down.
  if (ttf_) TTF_CloseFont(ttf_);
  TTF_Quit();
}

bool TextRasterizer::open(const FontFile& font, std::string& error) {
  TTF_Font* opened = TTF_OpenFontIndex(font.path.c_str(), 32, font.index);
  if (!opened) {
    error = "cannot open the font '" + font.path + "': " + TTF_GetError();
    return false;
  }
  // The old font goes only once the new one is open, so a failure leaves the current font and its
  // cache in use.
  if (ttf_) TTF_CloseFont(ttf_);
  ttf_ = opened;
  font_ = font;
  // Which symbols are blank depends on the font, as do the cached pictures, so both are forgotten.
  blank_.clear();
  // Must equal the size given to TTF_OpenFontIndex, or setSize() could skip a change that is
  // needed.
  size_ = 32;
  looked_ = true;
  cache_.clear();
  return true;
}

bool TextRasterizer::ready() {
  if (ttf_) return true;
  if (looked_) return false;
  // Set before the search, so a failed lookup is neither repeated nor logged again on every call.
  // An explicit open() can still succeed later.
  looked_ = true;
  std::string error;
  std::optional<FontFile> found = FontLocator::locate("", error);
  if (!found || !open(*found, error)) {
    logError("text", error);
    return false;
  }
  return true;
}

std::string TextRasterizer::substitute(std::string_view text) {
  std::string out(text);
  for (const Spelling& s : kSpellings) {
    if (out.find(s.bytes) == std::string::npos) continue;
    // The font is asked once per symbol and the answer is kept until open() clears it. A symbol
    // counts as blank when its metrics fail or its box has no width.
    auto known = blank_.find(s.character);
    if (known == blank_.end()) {
      int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
      bool blank = TTF_GlyphMetrics32(ttf_, static_cast<Uint32>(s.character), &minX, &maxX, &minY,
                                      &maxY, &advance) != 0 ||
                   maxX <= minX;
      known = blank_.emplace(s.character, blank).first;
    }
    if (!known->second) continue;
    for (size_t at = out.find(s.bytes); at != std::string::npos; at = out.find(s.bytes, at)) {
      out.replace(at, std::string_view(s.bytes).size(), s.spelt);
      // The search resumes after the replacement, so spelt-out text is not scanned again.
      at += std::string_view(s.spelt).size();
    }
  }
  return out;
}

bool TextRasterizer::hasGlyph(char32_t character) {
  if (!ready() || TTF_GlyphIsProvided32(ttf_, static_cast<Uint32>(character)) == 0) return false;
  // Spaces have no ink by nature, so the test below would wrongly reject them.
  if (character == U' ' || character == U'\u3000') return true;
  // A glyph with no ink draws nothing: it does not count.
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  return TTF_GlyphMetrics32(ttf_, static_cast<Uint32>(character), &minX, &maxX, &minY, &maxY,
                            &advance) == 0 &&
         maxX > minX;
}

void TextRasterizer::setSize(int pixelSize) {
  pixelSize = std::max(pixelSize, 1);
  // `size_` mirrors the font's real size; change the font's size only here or in open().
  if (pixelSize == size_) return;
  TTF_SetFontSize(ttf_, pixelSize);
  size_ = pixelSize;
}

int TextRasterizer::lineHeight(int pixelSize) {
  if (!ready()) return pixelSize;
  setSize(pixelSize);
  return TTF_FontLineSkip(ttf_);
}

int TextRasterizer::measure(std::string_view line, int pixelSize) {
  if (!ready() || line.empty()) return 0;
  setSize(pixelSize);
  int width = 0;
  int height = 0;
  // SDL_ttf needs a null-terminated string, which a view does not promise; the copy provides it.
  std::string copy = substitute(line);
  TTF_SizeUTF8(ttf_, copy.c_str(), &width, &height);
  return width;
}

std::vector<std::string> TextRasterizer::wrap(std::string_view text, int pixelSize, int width) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string_view paragraph =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // One past the end stops the loop, while a final '\n' still yields an empty last line: "a\n"
    // gives "a" and "".
    start = end == std::string_view::npos ? text.size() + 1 : end + 1;
    if (width <= 0 || measure(paragraph, pixelSize) <= width) {
      lines.emplace_back(paragraph);
      continue;
    }
    std::string current;
    for (const Piece& piece : pieces(paragraph)) {
      if (piece.space && current.empty()) continue;
      std::string candidate = current + piece.text;
      // Trailing spaces are left out of the width, so a space after the last fitting word does not
      // force a break.
      if (measure(trimRight(candidate), pixelSize) <= width) {
        current = std::move(candidate);
        continue;
      }
      if (!trimRight(current).empty()) lines.push_back(trimRight(current));
      current.clear();
      if (piece.space) continue;
      // A piece wider than the line on its own is cut between characters.
      std::string word;
      for (size_t i = 0; i < piece.text.size();) {
        size_t length = std::min(sequenceLength(static_cast<unsigned char>(piece.text[i])),
                                 piece.text.size() - i);
        std::string next = word + piece.text.substr(i, length);
        // A line takes at least one character even if that is wider than `width`. A piece that
        // fits passes through this loop uncut.
        if (!word.empty() && measure(next, pixelSize) > width) {
          lines.push_back(word);
          word = piece.text.substr(i, length);
        } else {
          word = std::move(next);
        }
        i += length;
      }
      // The uncut rest stays open, so the following pieces can continue on the same line.
      current = word;
    }
    if (!trimRight(current).empty() || lines.empty()) lines.push_back(trimRight(current));
  }
  return lines;
}

std::shared_ptr<const Bitmap> TextRasterizer::rasterize(const std::vector<std::string>& lines,
                                                        int pixelSize, LineAlign align) {
  if (!ready()) return nullptr;
  std::string key = std::to_string(pixelSize) + "|" + std::to_string(static_cast<int>(align));
  for (const std::string& line : lines) key.append("|").append(line);
  if (auto it = cache_.find(key); it != cache_.end()) {
    // Renewing the frame number on a hit keeps a picture in use from being dropped by render().
    it->second.lastUsed = frame_;
    return it->second.bitmap;
  }

  setSize(pixelSize);
  int skip = TTF_FontLineSkip(ttf_);
  std::vector<SDL_Surface*> surfaces;
  int width = 0;
  for (const std::string& line : lines) {
    SDL_Surface* rendered = nullptr;
    if (!line.empty()) {
      std::string spelt = substitute(line);
      SDL_Surface* raw = TTF_RenderUTF8_Blended(ttf_, spelt.c_str(), SDL_Color{255, 255, 255, 255});
      if (raw) {
        // RGBA32 puts the bytes in memory as R, G, B, A on any platform, so coverage can be read
        // at offset 3 below.
        rendered = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
      }
    }
    if (rendered) width = std::max(width, rendered->w);
    // Empty or failed lines are kept as null, so the index still gives each line its vertical
    // place.
    surfaces.push_back(rendered);
  }
  std::shared_ptr<Bitmap> bitmap;
  if (width > 0) {
    int height = skip * static_cast<int>(lines.size());
    bitmap = std::make_shared<Bitmap>(width, height);
    // White everywhere, so filtering at glyph edges never darkens them.
    bitmap->fill(Color::white().withAlpha(0.0f));
    for (size_t i = 0; i < surfaces.size(); ++i) {
      SDL_Surface* s = surfaces[i];
      if (!s) continue;
      int x = align == LineAlign::Left     ? 0
              : align == LineAlign::Center ? (width - s->w) / 2
                                           : width - s->w;
      int y = static_cast<int>(i) * skip;
      SDL_LockSurface(s);
      // Rows beyond the bitmap are cut, since a surface can be taller than the line skip.
      for (int row = 0; row < s->h && y + row < height; ++row) {
        const uint8_t* source = static_cast<const uint8_t*>(s->pixels) + row * s->pitch;
        for (int column = 0; column < s->w; ++column) {
          uint8_t* out = bitmap->at(x + column, y + row);
          out[0] = out[1] = out[2] = 255;
          out[3] = source[column * 4 + 3];
        }
      }
      SDL_UnlockSurface(s);
    }
    bitmap->touch();
    ++rasterized_;
  }
  for (SDL_Surface* s : surfaces) {
    if (s) SDL_FreeSurface(s);
  }
  // A null result is stored too, so lines with nothing to draw are not rendered again on every
  // call.
  cache_[key] = {bitmap, frame_};
  return bitmap;
}

void TextRasterizer::render() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  // The sweep runs every 60 frames, so a picture can outlive the limit a little: last used at
  // frame 60, it survives frame 300 (240 is not more than 240) and goes at 360. Holders of the
  // shared pointer keep theirs.
  std::erase_if(cache_,
                [this](const auto& item) { return frame_ - item.second.lastUsed > kCacheFrames; });
}

}  // namespace vt
