#include "app/HeadlessRun.h"

#include <chrono>
#include <iostream>

#include "app/RunReplay.h"
#include "app/RunReport.h"
#include "app/RunSetup.h"
#include "app/RunSummary.h"
#include "content/GameContent.h"
#include "demos/DemoContent.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/FileWrite.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecording.h"

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kDefaultFrames = 600;
// Frames a won battle runs on: the victory panel's flight.
constexpr int kVictoryFrames = 90;
}  // namespace

int runHeadless(const RunOptions& given) {
  RunOptions options = given;
  if (auto code = RunReplay::load(options)) return *code;
  vt::Engine engine;
  std::string scene;
  if (auto code = RunSetup::startEngine(engine, options, DemoContent::demoScene(), scene)) {
    return *code;
  }
  // The font is needed only to draw, and a headless run draws only for a screenshot.
  bool draws = !options.screenshot.empty() || !options.summary.empty();
  if (auto code = RunSetup::prepare(engine, options, draws)) return *code;
  bool fontOpen = draws || !options.font.empty() || RunReplay::needsFont(options);
  if (auto code = RunReplay::start(engine, options, scene, fontOpen)) return *code;
  vt::HeadlessBackend backend = options.window
                                    ? vt::HeadlessBackend(options.window->first,
                                                          options.window->second)
                                    : vt::HeadlessBackend();
  backend.attach(engine);
  engine.loadSceneNow(scene);

  RunReport report;
  int frames = options.frameLimit().value_or(kDefaultFrames);
  // A lost battle ends the run one frame after the defeat, so the defeat panel is drawn; a won
  // one after the victory panel has flown in.
  int tail = -1;
  vt::Input& input = engine.service<vt::Input>();
  for (int i = 0; i < frames; ++i) {
    // A replay runs the recorded frames, each on its recorded time step and screen.
    const vt::RecordedFrame* replayed = input.nextReplayFrame();
    if (options.replay && !replayed) break;
    if (!options.replay && tail < 0 && GameContent::runEnded(engine)) {
      tail = GameContent::victorious(engine) ? kVictoryFrames : 1;
    }
    if (tail == 0) break;
    if (tail > 0) --tail;
    if (replayed && replayed->screen) backend.resize(replayed->screen->first, replayed->screen->second);
    auto begin = std::chrono::steady_clock::now();
    engine.frame(replayed ? replayed->seconds : kFrameSeconds);
    auto end = std::chrono::steady_clock::now();
    report.addFrame(std::chrono::duration<double, std::milli>(end - begin).count());
    report.observe(engine);
    if (input.quitRequested()) break;
  }
  if (!RunReplay::finish(engine)) return 4;

  if (!options.screenshot.empty() && !RunSetup::writeScreenshot(engine, options.screenshot))
    return 5;
  if (!options.summary.empty()) {
    if (!GameContent::showSummary(engine)) {
      std::cerr << "vantorra: no battle to summarise in scene '" << engine.scenes().activeName()
                << "' (--summary needs a battle scene)\n";
      return 5;
    }
    if (!RunSetup::writeScreenshot(engine, options.summary)) return 5;
  }
  nlohmann::json result = report.build(engine, options);
  if (!options.report.empty() && !RunReport::write(result, options.report)) return 4;
  if (options.printSummary) {
    std::string text = RunSummary::text(result) + "Full report: " + options.report + "\n";
    if (std::optional<std::string> error = vt::writeStandardOutput(text)) {
      std::cerr << "vantorra: cannot write the summary to stdout: " << *error << "\n";
      return 4;
    }
  }
  return 0;
}
