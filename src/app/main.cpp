#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "app/HeadlessRun.h"
#include "app/RunOptions.h"
#include "app/WindowedRun.h"
#include "content/GameContent.h"
#include "platform/core/PersistentStore.h"
#ifdef __EMSCRIPTEN__
#include "app/web/BrowserRun.h"
#endif

namespace {
// The no-display demo: at most this long a battle, and where its report goes.
constexpr double kDemoSeconds = 1200.0;
constexpr const char* kLastReport = "last-battle.json";

// Whether the process was started with a standard output. A closed one is held by /dev/null
// from here on, so that no file the game opens can take its number and receive the report.
bool claimStandardOutput() {
  if (::fcntl(STDOUT_FILENO, F_GETFD) != -1) return true;
  int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null >= 0 && null != STDOUT_FILENO) {
    ::dup2(null, STDOUT_FILENO);
    ::close(null);
  }
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  // A reader that went away is a failed write, reported with the rest, not a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  bool haveStdout = claimStandardOutput();
  RunOptions options;
  if (auto code = parseRunOptions(argc, argv, options)) return *code;
  if (!options.headless && !windowAvailable()) {
    std::cerr << "vantorra: no display found; the autoplayer plays a battle headless instead\n";
    options.headless = true;
    if (options.scene.empty()) options.scene = GameContent::demoBattleScene();
    if (options.script.empty()) {
      options.autoplay = true;
    } else {
      options.autoDismiss = true;
    }
    // A summary on the terminal; the whole report goes beside the saved progress.
    if (options.report.empty()) {
      options.report = (vt::resolveDataDirectory(options.dataDir) / kLastReport).string();
      options.printSummary = true;
    }
    if (!options.frameLimit()) options.seconds = kDemoSeconds;
  }
  if (options.report == "-" && !haveStdout) {
    std::cerr << "vantorra: cannot write the report to 'stdout': it is closed\n";
    return 4;
  }
#ifdef __EMSCRIPTEN__
  // The page's frames run the game from here on; main() returns to the browser.
  if (!options.headless) {
    runInBrowser(options);
    return 0;
  }
#endif
  return options.headless ? runHeadless(options) : runWindowed(options);
}
