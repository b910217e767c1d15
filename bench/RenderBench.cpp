// Drawing costs at battle load: building the frame's draw list for thousands of sprites, and
// drawing it with the software renderer (headless screenshots) and, when a display answers,
// with the window's renderer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/WindowBackend.h"
#include "platform/core/Display.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// A battle-like field seen zoomed right out (camera size 27, the whole map in view, so every
// sprite is drawn): `count` sprites of three kinds, a quarter of them turning.
void fill(vt::Engine& engine, int count) {
  vt::GameObject& eye = engine.createObject("Main Camera");
  eye.setTag("MainCamera");
  eye.transform().setLocalPosition({0, 0, -10});
  eye.addComponent<vt::Camera>().orthographicSize = 27.0f;
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  const char* paths[3] = {"bench/cell", "bench/germ", "bench/immune"};
  for (int k = 0; k < 3; ++k) {
    atlas.paint(paths[k], 64 + 32 * k, 64 + 32 * k, 128.0f, [k](vt::Painter& p) {
      float r = 30.0f + 16.0f * k;
      p.fillCircle({r + 2, r + 2}, r, vt::Color::hex(0xE08070));
      p.highlight({r + 2, r + 2}, r);
    });
  }
  for (int i = 0; i < count; ++i) {
    vt::GameObject& o = engine.createObject("sprite");
    float x = std::fmod(i * 0.6180339f * 30.0f, 30.0f) - 15.0f;
    float y = std::fmod(i * 0.4142135f * 54.0f, 54.0f) - 27.0f;
    o.transform().setLocalPosition({x, y, static_cast<float>(i % 5)});
    if (i % 4 == 0) o.transform().setLocalRotation(static_cast<float>(i % 360));
    vt::SpriteRenderer& s = o.addComponent<vt::SpriteRenderer>(paths[i % 3]);
    s.sortingOrder = i % 3;
  }
  engine.frame(1.0 / 60.0);
}

void BM_BuildDrawList(benchmark::State& state) {
  vt::Engine engine;
  fill(engine, static_cast<int>(state.range(0)));
  vt::Renderer& renderer = engine.service<vt::Renderer>();
  vt::DrawList list;
  for (auto _ : state) {
    renderer.buildDrawList(list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["sprites"] = static_cast<double>(renderer.stats().sprites);
  state.counters["calls"] = static_cast<double>(list.commands().size());
}
BENCHMARK(BM_BuildDrawList)->Arg(1000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMicrosecond);

void BM_SoftwareDraw(benchmark::State& state) {
  vt::Engine engine;
  fill(engine, static_cast<int>(state.range(0)));
  vt::HeadlessBackend backend;
  backend.attach(engine);
  vt::Renderer& renderer = engine.service<vt::Renderer>();
  vt::DrawList list;
  renderer.buildDrawList(list);
  for (auto _ : state) backend.draw(list, vt::Color::black(), "");
  state.counters["sprites"] = static_cast<double>(renderer.stats().sprites);
}
BENCHMARK(BM_SoftwareDraw)->Arg(4000)->Unit(benchmark::kMillisecond);

// The whole frame in a window (draw list, upload, present); needs a display.
void BM_WindowFrame(benchmark::State& state) {
  if (!vt::displayAvailable()) {
    state.SkipWithError("no display");
    return;
  }
  vt::Engine engine;
  vt::WindowBackend window;
  std::string error;
  if (!window.open("bench", 540, 960, false, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  window.attach(engine);
  fill(engine, static_cast<int>(state.range(0)));
  vt::Renderer& renderer = engine.service<vt::Renderer>();
  for (auto _ : state) renderer.drawNow();
  state.counters["sprites"] = static_cast<double>(renderer.stats().sprites);
  state.SetLabel(window.rendererName());
}
BENCHMARK(BM_WindowFrame)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
