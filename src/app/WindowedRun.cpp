/*
 * Drives a WindowedSession on the desktop: opens it, runs frames at the engine's target rate until
 * one reports the end, then returns the exit code.
 */
#include "app/WindowedRun.h"

#include <thread>

#include "app/WindowedSession.h"
#include "platform/core/Display.h"

namespace {
constexpr int kDefaultFrameRate = 60;
}  // namespace

bool windowAvailable() { return vt::displayAvailable(); }

int runWindowed(const RunOptions& options) {
  WindowedSession session(options);
  if (auto code = session.open()) return *code;
  using Clock = std::chrono::steady_clock;
  while (true) {
    Clock::time_point begin = Clock::now();
    if (!session.frame()) break;
    int target = session.engine().time().targetFrameRate;
    int rate = target > 0 ? target : kDefaultFrameRate;
    // The wait counts from the frame's beginning, so at 60 a frame that took 5 ms sleeps about
    // 11.7 ms and one over 16.7 ms does not sleep.
    std::this_thread::sleep_until(begin + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(1.0 / rate)));
  }
  return session.finish();
}
