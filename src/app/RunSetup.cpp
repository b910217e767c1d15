#include "app/RunSetup.h"

#include <iostream>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/FontLocator.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRasterizer.h"

namespace RunSetup {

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
