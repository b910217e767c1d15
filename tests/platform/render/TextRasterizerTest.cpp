#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/FontLocator.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRasterizer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace {

// The game's font is part of its install: these tests need it.
struct FontScene {
  vt::Engine engine;
  // Has to stay below engine: members are initialised in declaration order, and this one asks the
  // engine for the service.
  vt::TextRasterizer& text = engine.service<vt::TextRasterizer>();
  // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function and a
  // constructor does not allow that. A missing font is reported, the if keeps it from being
  // dereferenced, and the test body still runs.
  FontScene() {
    std::string error;
    std::optional<vt::FontFile> font = vt::FontLocator::locate("", error);
    EXPECT_TRUE(font) << error;
    if (font) {
      EXPECT_TRUE(text.open(*font, error)) << error;
    }
  }
};

TEST(FontLocatorTest, FindsAFontForEveryScriptAndRejectsAMissingOverride) {
  std::string error;
  std::optional<vt::FontFile> font = vt::FontLocator::locate("", error);
  ASSERT_TRUE(font) << error;
  FontScene scene;
  for (char32_t c : {U'中', U'あ', U'한', U'Ж', U'ł'}) {
    EXPECT_TRUE(scene.text.hasGlyph(c)) << static_cast<uint32_t>(c);
  }
  EXPECT_TRUE(scene.text.hasGlyph(U' '));
  // A private-use code point, so hasGlyph is also seen to answer no.
  EXPECT_FALSE(scene.text.hasGlyph(U'\U0010FFFD'));
  // An override that does not exist is an error, not a reason to fall back to another font, and
  // the message has to name the path.
  EXPECT_FALSE(vt::FontLocator::locate("/no/such/font.ttf", error));
  EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos);
}

TEST(TextRasterizerTest, WrapsAtSpacesBetweenCjkCharactersAndInsideLongWords) {
  FontScene s;
  const int size = 20;
  int width = s.text.measure("the immune system", size);
  std::vector<std::string> lines = s.text.wrap("the immune system defends the body", size, width);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "the immune system");
  for (const std::string& line : lines) EXPECT_LE(s.text.measure(line, size), width);

  int cjk = s.text.measure("免疫系统", size);
  lines = s.text.wrap("免疫系统正在保卫身体", size, cjk);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "免疫系统");
  // Closing punctuation stays with the character before it.
  lines = s.text.wrap("免疫系统，正在", size, cjk);
  EXPECT_EQ(lines[1].rfind("，", 0), std::string::npos);
  // Latin punctuation is no place to break: a price or a number stays whole.
  int label = s.text.measure("Epinephrine |$:", size);
  lines = s.text.wrap("Epinephrine |$:400", size, label);
  EXPECT_EQ(lines, (std::vector<std::string>{"Epinephrine", "|$:400"}));
  lines = s.text.wrap("1,234.5", size, s.text.measure("1,234", size));
  EXPECT_NE(lines.front(), "1,");

  int narrow = s.text.measure("Immun", size);
  lines = s.text.wrap("Immunsystem", size, narrow);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Immun");
  lines = s.text.wrap("one\ntwo", size, 0);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two"}));
}

TEST(TextRasterizerTest, PicturesAreCachedUntilTheTextOrSizeChanges) {
  FontScene s;
  auto a = s.text.rasterize({"Hello"}, 24, vt::TextRasterizer::LineAlign::Left);
  ASSERT_TRUE(a);
  EXPECT_GT(a->width(), 24);
  EXPECT_EQ(a->height(), s.text.lineHeight(24));
  int made = s.text.rasterizedCount();
  // Equal lines, size and alignment give back the very same picture and leave the count alone. The
  // new size and the changed letter below add one picture each, hence made + 2.
  EXPECT_EQ(s.text.rasterize({"Hello"}, 24, vt::TextRasterizer::LineAlign::Left), a);
  EXPECT_EQ(s.text.rasterizedCount(), made);
  EXPECT_NE(s.text.rasterize({"Hello"}, 30, vt::TextRasterizer::LineAlign::Left), a);
  EXPECT_NE(s.text.rasterize({"Hullo"}, 24, vt::TextRasterizer::LineAlign::Left), a);
  EXPECT_EQ(s.text.rasterizedCount(), made + 2);
  // Two lines are two line heights.
  auto two = s.text.rasterize({"a", "b"}, 24, vt::TextRasterizer::LineAlign::Center);
  EXPECT_EQ(two->height(), 2 * s.text.lineHeight(24));
  // A symbol the font leaves blank is spelt out so that it shows.
  EXPECT_GT(s.text.measure("39 ℃", 24), s.text.measure("39 °", 24));
}

TEST(TextRasterizerTest, ATextIsLaidOutOnceAndOnlyAgainWhenItChanges) {
  FontScene s;
  s.engine.service<vt::Renderer>().setScreenSize(540, 960);
  vt::GameObject& canvas = vt::Widgets::canvas("Canvas");
  vt::Text& label = vt::Widgets::text(canvas, "label", "Macrophage", 40.0f);
  vt::Widgets::rect(label.gameObject()).place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 80});
  vt::DrawList list;
  vt::Renderer& renderer = s.engine.service<vt::Renderer>();
  renderer.buildDrawList(list);
  int made = s.text.rasterizedCount();
  auto first = label.layout().bitmap;
  ASSERT_TRUE(first);
  for (int i = 0; i < 5; ++i) renderer.buildDrawList(list);
  EXPECT_EQ(s.text.rasterizedCount(), made);
  label.color = vt::Color::hex(0xFF0000);  // colour is applied when drawing
  renderer.buildDrawList(list);
  EXPECT_EQ(s.text.rasterizedCount(), made);
  EXPECT_EQ(list.vertices().back().g, 0);
  label.text = "Natural killer";
  renderer.buildDrawList(list);
  EXPECT_EQ(s.text.rasterizedCount(), made + 1);

  // Too long for its box: it wraps at its own size and fits.
  vt::Widgets::rect(label.gameObject()).sizeDelta = {600, 200};
  label.text = "A sentence that is too long for one line of this box";
  renderer.buildDrawList(list);
  const vt::Text::Layout& layout = label.layout();
  ASSERT_TRUE(layout.bitmap);
  EXPECT_EQ(layout.usedPixelSize, layout.pixelSize);
  EXPECT_LE(layout.bitmap->width(), layout.boxWidth);
  EXPECT_GE(layout.bitmap->height(), 2 * s.text.lineHeight(layout.usedPixelSize));
  // Too long for the box's height too: it shrinks, down to the floor and no further.
  label.text.clear();
  for (int i = 0; i < 16; ++i) label.text += "A very long sentence that cannot fit in this box. ";
  renderer.buildDrawList(list);
  ASSERT_TRUE(layout.bitmap);
  EXPECT_LT(layout.usedPixelSize, layout.pixelSize);
  EXPECT_EQ(layout.usedPixelSize, layout.leastPixelSize);
  EXPECT_EQ(layout.leastPixelSize, 16) << "16 px on a 540-wide screen";
  EXPECT_LE(layout.bitmap->width(), layout.boxWidth);
  EXPECT_GT(layout.bitmap->height(), layout.boxHeight) << "too much for its box at the floor";
  // A single word too wide for a narrow box shrinks until it fits, if the floor allows.
  vt::Text& word = vt::Widgets::text(canvas, "word", "Electroencephalography", 40.0f);
  vt::Widgets::rect(word.gameObject()).place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {400, 80});
  renderer.buildDrawList(list);
  ASSERT_TRUE(word.layout().bitmap);
  EXPECT_LT(word.layout().usedPixelSize, word.layout().pixelSize);
  EXPECT_GE(word.layout().usedPixelSize, word.layout().leastPixelSize);
  EXPECT_LE(word.layout().bitmap->width(), word.layout().boxWidth);
}

TEST(TextRasterizerTest, TextUnderAScaledElementIsDrawnAtTheScaledSize) {
  FontScene s;
  s.engine.service<vt::Renderer>().setScreenSize(540, 960);
  vt::GameObject& canvas = vt::Widgets::canvas("Canvas");
  vt::GameObject& frame = vt::Widgets::element(canvas, "frame");
  vt::Widgets::rect(frame).sizeDelta = {750, 1000};
  vt::Text& label = vt::Widgets::text(frame, "label", "Campaign", 40.0f);
  vt::Widgets::rect(label.gameObject()).place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {320, 60});
  vt::DrawList list;
  vt::Renderer& renderer = s.engine.service<vt::Renderer>();
  renderer.buildDrawList(list);
  ASSERT_TRUE(label.layout().bitmap);
  int full = label.layout().usedPixelSize;
  EXPECT_EQ(full, label.layout().pixelSize);
  // Half the scale: half the box and half the letters, so the word still fits unshrunk.
  frame.transform().setLocalScale({0.5f, 0.5f, 1.0f});
  renderer.buildDrawList(list);
  // The halving is done in whole pixels, so rounding may put the result one off.
  EXPECT_NEAR(label.layout().pixelSize, full / 2, 1);
  EXPECT_EQ(label.layout().usedPixelSize, label.layout().pixelSize);
}

}  // namespace
