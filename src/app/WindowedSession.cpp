#include "app/WindowedSession.h"

#include <iostream>

#include "app/RunReplay.h"
#include "app/RunSetup.h"
#include "content/GameContent.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecording.h"

namespace {
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
}  // namespace

WindowedSession::WindowedSession(RunOptions options) : options_(std::move(options)) {}

std::optional<int> WindowedSession::open() {
  if (auto code = RunReplay::load(options_)) return code;
  std::string scene;
  if (auto code = RunSetup::startEngine(engine_, options_, GameContent::windowScene(), scene)) {
    sceneUnknown_ = !scene.empty() && !engine_.scenes().has(scene);
    return code;
  }
  if (auto code = RunSetup::prepare(engine_, options_, true)) return code;
  if (auto code = RunReplay::start(engine_, options_, scene, true)) return code;
  std::string error;
  // Asked for, the size is kept; else a phone's portrait that the display can hold.
  bool asked = options_.window.has_value();
  int width = asked ? options_.window->first : kWindowWidth;
  int height = asked ? options_.window->second : kWindowHeight;
  if (!window_.open("Vantorra", width, height, !asked, error)) {
    std::cerr << "vantorra: " << error << "\n";
    return 6;
  }
  window_.attach(engine_);
  vt::logLine("render", "window renderer: " + window_.rendererName());
  engine_.loadSceneNow(scene);
  last_ = Clock::now();
  return std::nullopt;
}

bool WindowedSession::frame() {
  vt::Input& input = engine_.service<vt::Input>();
  Clock::time_point begin = Clock::now();
  window_.pumpEvents(input);
  // A replay steps the game by the recorded time steps, and ends with the recording.
  const vt::RecordedFrame* replayed = input.nextReplayFrame();
  if (options_.replay && !replayed) return false;
  engine_.frame(replayed ? replayed->seconds
                         : std::chrono::duration<double>(begin - last_).count());
  last_ = begin;
  report_.addFrame(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
  report_.observe(engine_);
  ++frames_;
  std::optional<int> limit = options_.frameLimit();
  return !input.quitRequested() && !(limit && frames_ >= *limit);
}

int WindowedSession::finish() {
  int code = RunReplay::finish(engine_) ? 0 : 4;
  if (!options_.screenshot.empty() && !RunSetup::writeScreenshot(engine_, options_.screenshot)) {
    code = 5;
  }
  if (!options_.report.empty() && !RunReport::write(report_.build(engine_, options_),
                                                    options_.report)) {
    code = 4;
  }
  return code;
}
