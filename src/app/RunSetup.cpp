#include "app/RunSetup.h"

#include <iostream>

#include "app/LanguageChoice.h"
#include "app/RunReplay.h"
#include "app/autoplay/Autoplayer.h"
#include "content/GameContent.h"
#include "content/GameLanguage.h"
#include "demos/DemoContent.h"
#include "platform/core/Engine.h"
#include "platform/core/QuotedText.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/FontLocator.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRasterizer.h"

namespace RunSetup {
namespace {
// The store key of the player's language choice.
constexpr const char* kLanguageKey = "language";

std::string knownScenes(vt::Engine& engine) {
  std::string out;
  for (const std::string& name : engine.scenes().names()) {
    if (!out.empty()) out += ", ";
    out += name;
  }
  return out;
}
}  // namespace

// Scene names are known once content is registered, so a throwaway engine with default launch
// settings is filled just to read them.
std::vector<std::string> sceneNames() {
  vt::Engine engine;
  DemoContent::registerWith(engine);
  GameContent::registerAll(engine, RunOptions{}.launch());
  return engine.scenes().names();
}

std::optional<int> startEngine(vt::Engine& engine, const RunOptions& options,
                               const std::string& defaultScene, std::string& scene) {
  engine.random().setSeed(options.seed);
  if (auto error = engine.store().open(vt::resolveDataDirectory(options.dataDir))) {
    std::cerr << "vantorra: " << *error << "\n";
    return 3;
  }
  RunReplay::useRecordedStore(engine, options);
  // A new run chooses its language afresh; --lang wins over the stored choice for this run
  // only, and a choice made in the settings during the run is stored as usual.
  GameLanguage::clearChoice();
  if (!options.lang.empty()) {
    std::optional<std::string> code = LanguageChoice::codeFor(options.lang);
    if (!code) {
      std::cerr << "vantorra: unknown language " << vt::quoted(options.lang)
                << " (a code: " << LanguageChoice::codeList() << "; or a locale such as fr_FR)\n";
      return 2;
    }
    engine.store().setStringForRun(kLanguageKey, *code);
  }
  DemoContent::registerWith(engine);
  GameContent::registerAll(engine, options.launch());
  scene = options.scene.empty() ? defaultScene : options.scene;
  if (!engine.scenes().has(scene)) {
    std::cerr << "vantorra: no scene named " << vt::quoted(scene)
              << " (known: " << knownScenes(engine) << ")\n";
    return 2;
  }
  return std::nullopt;
}

std::optional<int> prepare(vt::Engine& engine, const RunOptions& options, bool needFont) {
  if (needFont || !options.font.empty() || RunReplay::needsFont(options)) {
    std::string error;
    std::optional<vt::FontFile> font = vt::FontLocator::locate(options.font, error);
    if (!font || !engine.service<vt::TextRasterizer>().open(*font, error)) {
      std::cerr << "vantorra: " << error << "\n";
      return 2;
    }
  }
  // A replay's input is the autoplayer's as it was recorded.
  if (options.autoplay && !options.replay) {
    engine.addService<Autoplayer>(
        AutoplaySkills::named(options.skill).value_or(AutoplaySkills::kProfiles[0]));
  }
  if (!options.script.empty() && !options.replay) {
    std::string error;
    std::optional<vt::InputScript> script = vt::InputScript::load(options.script, error);
    if (!script) {
      std::cerr << "vantorra: " << error << "\n";
      return 2;
    }
    engine.service<vt::Input>().playScript(std::move(*script));
  }
  return std::nullopt;
}

bool writeScreenshot(vt::Engine& engine, const std::string& path) {
  vt::Renderer& renderer = engine.service<vt::Renderer>();
  // The request has to come before the draw that it is to capture.
  renderer.requestScreenshot(path);
  if (renderer.drawNow()) return true;
  // A drawing device reports its own failure in one line; without one nothing has been said.
  if (!renderer.device())
    std::cerr << "vantorra: cannot write the screenshot " << vt::quotedPath(path) << "\n";
  return false;
}

}  // namespace RunSetup
