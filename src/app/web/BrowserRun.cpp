#include "app/web/BrowserRun.h"

#include <emscripten.h>

#include <memory>

#include "app/FramePacer.h"
#include "app/WindowedSession.h"
#include "content/GameLanguage.h"
#include "platform/core/PersistentStore.h"
#include "platform/web/BrowserStorage.h"

namespace {
constexpr int kDefaultFrameRate = 60;

// Everything the page's frames share, owned by the main loop until the run ends.
struct BrowserRun {
  RunOptions options;
  std::unique_ptr<WindowedSession> session;
  FramePacer pacer;
  // The language the page was last told, for its own messages.
  std::string language;
};

// The page's one run while it lasts, for what the page asks of it.
BrowserRun* current = nullptr;

void tellLanguage(BrowserRun& run) {
  std::string language = GameLanguage::current();
  if (language == run.language) return;
  run.language = language;
  EM_ASM({ if (Module.onGameLanguage) Module.onGameLanguage(UTF8ToString($0)); },
         language.c_str());
}

void end(BrowserRun* run, int code) {
  emscripten_cancel_main_loop();
  // Why the run ended, for the page's message: "scene" when the address named no scene.
  const char* reason = run->session && run->session->sceneUnknown() ? "scene" : "";
  if (run->session && vt::Engine::exists()) tellLanguage(*run);
  current = nullptr;
  delete run;
  EM_ASM({ if (Module.onGameEnd) Module.onGameEnd($0, UTF8ToString($1)); }, code, reason);
}

// Opens the session once the store has been read back; false while it is still loading.
bool start(BrowserRun& run) {
  vt::BrowserStorage::State storage = vt::BrowserStorage::state();
  if (storage == vt::BrowserStorage::State::Loading) return false;
  run.session = std::make_unique<WindowedSession>(run.options);
  if (storage == vt::BrowserStorage::State::Ready) {
    run.session->engine().store().setSavedListener(&vt::BrowserStorage::persist);
  }
  return true;
}

void frame(void* argument) {
  auto* run = static_cast<BrowserRun*>(argument);
  if (!run->session) {
    if (!start(*run)) return;
    if (std::optional<int> code = run->session->open()) {
      end(run, *code);
      return;
    }
  }
  int target = run->session->engine().time().targetFrameRate;
  if (!run->pacer.due(emscripten_get_now() / 1000.0, target > 0 ? target : kDefaultFrameRate)) {
    return;
  }
  if (!run->session->frame()) {
    end(run, run->session->finish());
    return;
  }
  tellLanguage(*run);
}
}  // namespace

void runInBrowser(const RunOptions& options) {
  auto* run = new BrowserRun{options, nullptr, {}, {}};
  // The store's folder is the one the browser keeps, whatever rule chose it.
  run->options.dataDir = vt::resolveDataDirectory(options.dataDir).string();
  vt::BrowserStorage::mount(run->options.dataDir);
  current = run;
  // 0 frames a second: the browser's animation frames drive the loop.
  emscripten_set_main_loop_arg(&frame, run, 0, false);
}

std::optional<nlohmann::json> browserRunReport() {
  if (!current || !current->session || !vt::Engine::exists()) return std::nullopt;
  RunOptions options = current->options;
  options.reportUnits = true;
  options.omitFrameMs = true;
  return current->session->report(options);
}
