/*
 * Renders the gallery scene without a window, saves it as a picture and measures how much
 * near-white ink lies where each script's text should be. The engine is set up in order: content
 * is registered, the run prepared, the backend attached, the scene loaded and some frames run
 * before the screenshot. The picture is then read back from disk, so the test covers the saved
 * file as well as the drawing.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/RunOptions.h"
#include "demos/DemoContent.h"
#include "app/RunSetup.h"
#include "content/GameContent.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/TempDir.h"
#include "platform/ui/RectTransform.h"

namespace {

// Counts the near-white pixels of `surface` inside `rect` (screen pixels, origin bottom-left).
int brightPixels(SDL_Surface* surface, const vt::Rect& rect) {
  int count = 0;
  int x0 = static_cast<int>(rect.x);
  int x1 = static_cast<int>(rect.x + rect.width);
  // Screen rectangles count from the bottom, surface rows from the top, so y is flipped. With a
  // height of 960, a rectangle at y 100 and 40 high covers rows 820 to 859.
  int y0 = surface->h - static_cast<int>(rect.y + rect.height);
  int y1 = surface->h - static_cast<int>(rect.y);
  SDL_LockSurface(surface);
  // Clamping to the surface keeps a rectangle that is partly off screen from reading outside the
  // pixels.
  for (int y = std::max(y0, 0); y < std::min(y1, surface->h); ++y) {
    // Rows are stepped by pitch, which may be larger than width times 4.
    const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = std::max(x0, 0); x < std::min(x1, surface->w); ++x) {
      // Assumes four bytes per pixel in the order red, green, blue, alpha; the caller converts the
      // picture to that format first.
      const uint8_t* p = row + x * 4;
      if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++count;
    }
  }
  SDL_UnlockSurface(surface);
  return count;
}

TEST(GalleryTest, RendersOffscreenWithEveryScriptVisible) {
  TempDir dir;
  std::string path = (dir.path() / "gallery.png").string();
  vt::Engine engine;
  RunOptions options;
  options.dataDir = (dir.path() / "data").string();
  DemoContent::registerWith(engine);
  GameContent::registerAll(engine, options.launch());
  ASSERT_FALSE(RunSetup::prepare(engine, options, true));
  vt::HeadlessBackend backend;
  backend.attach(engine);
  ASSERT_TRUE(engine.loadSceneNow("Gallery"));
  // Thirty frames are half a second of game time, run before the picture is taken.
  for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60.0);
  ASSERT_TRUE(RunSetup::writeScreenshot(engine, path));

  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  EXPECT_EQ(picture->w, 540);
  EXPECT_EQ(picture->h, 960);

  for (const char* line : {"Chinese", "English", "Russian", "Japanese", "Korean"}) {
    vt::GameObject* text = engine.find(std::string("Canvas/Languages/") + line);
    ASSERT_NE(text, nullptr) << line;
    std::optional<vt::Rect> rect = vt::RectTransform::screenRect(*text);
    ASSERT_TRUE(rect);
    int bright = brightPixels(picture, *rect);
    EXPECT_GT(bright, 300) << line << " has no visible text";
    // The line's ink stays within its own band: the band above it is a different line's.
    EXPECT_LT(bright, rect->width * rect->height * 0.6f) << line;
  }
  // A panel with no text in it is dark: the space right of the shortest language line.
  vt::GameObject* chinese = engine.find("Canvas/Languages/Chinese");
  std::optional<vt::Rect> band = vt::RectTransform::screenRect(*chinese);
  // A strip from 75% to 95% of the band's width: for a band 400 wide it starts 300 in and is 80
  // wide. It serves as the control, since a bright background would also pass the minimum counts
  // above.
  vt::Rect empty{band->x + band->width * 0.75f, band->y, band->width * 0.2f, band->height};
  EXPECT_LT(brightPixels(picture, empty), 10);
  SDL_FreeSurface(picture);
}

}  // namespace
