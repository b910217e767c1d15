#pragma once

#include <optional>

/// Picks which of the display's refreshes run a game frame, so that the game keeps its target
/// rate on a display that refreshes faster (90, 120, 144 Hz) and runs every refresh on one
/// that is slower. Frames are due on a grid of the target period; a refresh that comes a
/// little early for its slot still takes it, so a 60 Hz display never loses a frame to jitter.
class FramePacer {
 public:
  /// Whether a refresh at `seconds` (a steady clock) should run a frame at `rate` frames a
  /// second; a rate of 0 or less runs every refresh.
  bool due(double seconds, int rate);

 private:
  std::optional<double> next_;
};
