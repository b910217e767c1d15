#include "app/RunReplay.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/autoplay/Autoplayer.h"
#include "content/GameLanguage.h"
#include "platform/core/Engine.h"
#include "platform/core/FileRead.h"
#include "platform/core/QuotedText.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecording.h"
#include "platform/render/Renderer.h"

namespace RunReplay {
namespace {
bool flag(const vt::InputRecording& recording, const char* name) {
  auto it = recording.settings.find(name);
  return it != recording.settings.end() && it->second == "1";
}
}  // namespace

std::optional<int> load(RunOptions& options) {
  if (options.script.empty()) return std::nullopt;
  std::string text;
  if (std::optional<std::string> problem = vt::readRegularFile(
          options.script, vt::InputRecording::kMaxFileBytes, text)) {
    // Said by the script's own reading, with the script's limits.
    return std::nullopt;
  }
  if (!vt::InputRecording::recognises(text)) return std::nullopt;
  std::string error;
  std::optional<vt::InputRecording> recording =
      vt::InputRecording::parse(text, vt::quotedPath(options.script), error);
  if (!recording) {
    std::cerr << "vantorra: " << error << "\n";
    return 2;
  }
  const auto& set = recording->settings;
  auto text_of = [&](const char* name) {
    auto it = set.find(name);
    return it == set.end() ? std::string() : it->second;
  };
  options.scene = text_of("scene");
  options.seed = static_cast<unsigned>(std::strtoul(text_of("seed").c_str(), nullptr, 10));
  options.skirmish = text_of("skirmish");
  options.difficulty = std::strtof(text_of("difficulty").c_str(), nullptr);
  options.adsError = text_of("ads-error");
  options.lang = text_of("lang");
  options.autoDismiss = flag(*recording, "auto-dismiss");
  options.autoplay = flag(*recording, "autoplay");
  if (!recording->frames.empty() && recording->frames.front().screen) {
    options.window = recording->frames.front().screen;
  }
  options.frames = static_cast<int>(recording->frames.size());
  options.seconds.reset();
  options.replay = std::make_shared<const vt::InputRecording>(std::move(*recording));
  return std::nullopt;
}

bool needsFont(const RunOptions& options) {
  return options.replay && flag(*options.replay, "font");
}

void useRecordedStore(vt::Engine& engine, const RunOptions& options) {
  if (!options.replay) return;
  engine.store().openInMemory(
      nlohmann::json::parse(options.replay->store, nullptr, false));
}

std::optional<int> start(vt::Engine& engine, const RunOptions& options, const std::string& scene,
                         bool fontOpen) {
  vt::Input& input = engine.service<vt::Input>();
  if (options.replay) {
    input.replay(options.replay);
    return std::nullopt;
  }
  if (options.record.empty()) return std::nullopt;
  auto recorder = std::make_unique<vt::InputRecorder>();
  if (std::optional<std::string> error = recorder->open(options.record)) {
    std::cerr << "vantorra: cannot write the recording " << vt::quotedPath(options.record)
              << ": " << *error << "\n";
    return 4;
  }
  recorder->setting("scene", scene);
  recorder->setting("seed", std::to_string(options.seed));
  recorder->setting("skirmish", options.skirmish);
  recorder->setting("difficulty", vt::exactFloat(options.difficulty));
  recorder->setting("ads-error", options.adsError);
  // The language the run shows, whether chosen, stored or the device's.
  recorder->setting("lang", GameLanguage::current());
  recorder->setting("auto-dismiss", options.autoDismiss ? "1" : "0");
  recorder->setting("autoplay", options.autoplay ? "1" : "0");
  recorder->setting("font", fontOpen ? "1" : "0");
  recorder->store(engine.store().savedValues().dump(-1, ' ', false,
                                                     nlohmann::json::error_handler_t::replace));
  input.record(std::move(recorder), [&engine] {
    vt::Renderer& renderer = engine.service<vt::Renderer>();
    return std::pair{renderer.screenWidth(), renderer.screenHeight()};
  });
  return std::nullopt;
}

bool finish(vt::Engine& engine) {
  vt::Input& input = engine.service<vt::Input>();
  if (const Autoplayer* player = engine.findService<Autoplayer>()) {
    input.recordSetting("autoplay-skill", player->skill().name);
    input.recordSetting("autoplay-gestures", std::to_string(player->gestures().size()));
  }
  if (std::optional<std::string> error = input.stopRecording()) {
    std::cerr << "vantorra: " << *error << "\n";
    return false;
  }
  return true;
}

std::optional<std::pair<std::string, int>> autoplayed(const RunOptions& options) {
  if (!options.replay || !options.autoplay) return std::nullopt;
  const auto& set = options.replay->settings;
  auto skill = set.find("autoplay-skill");
  auto gestures = set.find("autoplay-gestures");
  if (skill == set.end() || gestures == set.end()) return std::nullopt;
  return std::pair{skill->second, std::atoi(gestures->second.c_str())};
}

}  // namespace RunReplay
