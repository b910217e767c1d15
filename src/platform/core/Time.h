#pragma once

namespace vt {

/// The frame clock. Written by the engine's frame loop only; read by everyone.
struct Time {
  /// Seconds of scaled time in this frame (real time capped at maximumDeltaTime, times timeScale).
  float deltaTime = 0.0f;
  /// Seconds of real time in this frame, capped at maximumDeltaTime.
  float unscaledDeltaTime = 0.0f;
  /// Scaled seconds since the run began; delayed calls count this clock.
  double time = 0.0;
  /// Unscaled seconds since the run began.
  double unscaledTime = 0.0;
  /// 1 normal, 0 paused; applied in one place, the frame loop.
  float timeScale = 1.0f;
  /// Physics step in seconds of scaled time.
  float fixedDeltaTime = 0.02f;
  /// Upper bound of one frame's real time, in seconds.
  float maximumDeltaTime = 0.1f;
  /// Frames completed since the run began.
  int frameCount = 0;
  /// The frame rate the windowed loop aims at; -1 for the platform default.
  int targetFrameRate = -1;
};

}  // namespace vt
