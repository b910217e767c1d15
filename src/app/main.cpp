#include <csignal>
#include <iostream>

#include "app/HeadlessRun.h"
#include "app/RunOptions.h"
#include "app/WindowedRun.h"
#include "content/GameContent.h"

int main(int argc, char** argv) {
  // A reader that went away is a failed write, reported with the rest, not a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  RunOptions options;
  if (auto code = parseRunOptions(argc, argv, options)) return *code;
  if (options.headless) return runHeadless(options);
  if (!windowAvailable()) {
    std::cerr << "vantorra: no display found; running a headless demo battle instead\n";
    options.headless = true;
    if (options.scene.empty()) options.scene = GameContent::demoBattleScene();
    options.autoDismiss = true;
    if (options.report.empty()) options.report = "-";
    if (!options.frameLimit()) options.seconds = 60.0;
    return runHeadless(options);
  }
  return runWindowed(options);
}
