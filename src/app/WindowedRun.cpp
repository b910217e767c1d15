#include "app/WindowedRun.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "app/RunReport.h"
#include "app/RunSetup.h"
#include "content/GameContent.h"
#include "platform/backend/WindowBackend.h"
#include "platform/core/Display.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace {
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
constexpr int kDefaultFrameRate = 60;
}  // namespace

bool windowAvailable() { return vt::displayAvailable(); }

int runWindowed(const RunOptions& options) {
  vt::Engine engine;
  std::string scene;
  if (auto code = RunSetup::startEngine(engine, options, GameContent::windowScene(), scene)) {
    return *code;
  }
  if (auto code = RunSetup::prepare(engine, options, true)) return *code;

  vt::WindowBackend window;
  std::string error;
  // Asked for, the size is kept; else a phone's portrait that the display can hold.
  bool asked = options.window.has_value();
  int width = asked ? options.window->first : kWindowWidth;
  int height = asked ? options.window->second : kWindowHeight;
  if (!window.open("Vantorra", width, height, !asked, error)) {
    std::cerr << "vantorra: " << error << "\n";
    return 6;
  }
  window.attach(engine);
  vt::logLine("render", "window renderer: " + window.rendererName());
  engine.loadSceneNow(scene);

  vt::Input& input = engine.service<vt::Input>();
  std::optional<int> limit = options.frameLimit();
  RunReport report;
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  int frames = 0;
  while (true) {
    Clock::time_point begin = Clock::now();
    window.pumpEvents(input);
    double seconds = std::chrono::duration<double>(begin - last).count();
    last = begin;
    engine.frame(seconds);
    report.addFrame(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    report.observe(engine);
    ++frames;
    if (input.quitRequested() || (limit && frames >= *limit)) break;
    int rate =
        engine.time().targetFrameRate > 0 ? engine.time().targetFrameRate : kDefaultFrameRate;
    std::this_thread::sleep_until(begin + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(1.0 / rate)));
  }

  int code = 0;
  if (!options.screenshot.empty() && !RunSetup::writeScreenshot(engine, options.screenshot))
    code = 5;
  if (!options.report.empty() && !RunReport::write(report.build(engine, options), options.report)) {
    code = 4;
  }
  return code;
}
