#include "app/FramePacer.h"

namespace {
// The part of a period by which a refresh may come early and still run its frame.
constexpr double kEarlyShare = 0.25;
}  // namespace

bool FramePacer::due(double seconds, int rate) {
  if (rate <= 0) return true;
  const double period = 1.0 / rate;
  if (next_ && seconds + period * kEarlyShare < *next_) return false;
  // After a stall the grid starts again from now instead of running the missed frames.
  next_ = next_ && *next_ + period > seconds ? *next_ + period : seconds + period;
  return true;
}
