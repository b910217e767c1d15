#include "app/WindowedRun.h"

#include <iostream>

#include "app/HeadlessRun.h"
#include "platform/core/Display.h"

bool windowAvailable() { return vt::displayAvailable(); }

int runWindowed(const RunOptions& options) {
  // Until the window backend lands, a windowed start runs the same loop headless.
  std::cerr << "vantorra: the window backend is not available in this build; running headless\n";
  RunOptions headless = options;
  headless.headless = true;
  if (headless.report.empty()) headless.report = "-";
  if (!headless.frameLimit()) headless.seconds = 10.0;
  return runHeadless(headless);
}
