#include "app/RunSetup.h"

#include <iostream>

#include "content/GameContent.h"
#include "demos/DemoContent.h"
#include "platform/core/DeviceLanguage.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/FontLocator.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRasterizer.h"

namespace RunSetup {
namespace {
std::string knownScenes(vt::Engine& engine) {
  std::string out;
  for (const std::string& name : engine.scenes().names()) {
    if (!out.empty()) out += ", ";
    out += name;
  }
  return out;
}
}  // namespace

std::optional<int> startEngine(vt::Engine& engine, const RunOptions& options,
                               const std::string& defaultScene, std::string& scene) {
  engine.random().setSeed(options.seed);
  if (!options.lang.empty()) vt::setDeviceLanguageOverride(options.lang);
  if (auto error = engine.store().open(vt::resolveDataDirectory(options.dataDir))) {
    std::cerr << "vantorra: " << *error << "\n";
    return 3;
  }
  DemoContent::registerWith(engine);
  GameContent::registerAll(engine, options.launch());
  scene = options.scene.empty() ? defaultScene : options.scene;
  if (!engine.scenes().has(scene)) {
    std::cerr << "vantorra: no scene named '" << scene << "' (known: " << knownScenes(engine)
              << ")\n";
    return 2;
  }
  return std::nullopt;
}

std::optional<int> prepare(vt::Engine& engine, const RunOptions& options, bool needFont) {
  if (needFont || !options.font.empty()) {
    std::string error;
    std::optional<vt::FontFile> font = vt::FontLocator::locate(options.font, error);
    if (!font || !engine.service<vt::TextRasterizer>().open(*font, error)) {
      std::cerr << "vantorra: " << error << "\n";
      return 2;
    }
  }
  if (!options.script.empty()) {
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
  renderer.requestScreenshot(path);
  if (!renderer.drawNow()) {
    std::cerr << "vantorra: cannot write the screenshot '" << path << "'\n";
    return false;
  }
  return true;
}

}  // namespace RunSetup
