#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/RunOptions.h"
#include "app/RunReport.h"
#include "platform/backend/WindowBackend.h"
#include "platform/core/Engine.h"

/// One windowed run, frame by frame: the engine, its window and the report. The desktop loop
/// calls `frame` until it answers false; the browser calls it from each animation frame.
class WindowedSession {
 public:
  explicit WindowedSession(RunOptions options);

  /// Reads a recording that --script names (RunReplay::load), starts the engine and its
  /// content, opens the window and loads the first scene. On
  /// failure prints one line and returns the exit code.
  std::optional<int> open();
  /// Runs one frame on the real time since the last one. False once the run is over (quit
  /// asked for, or --frames done).
  bool frame();
  /// Writes the --screenshot and the --report; returns the run's exit code.
  int finish();

  /// The report of the run so far, as `finish` would write it.
  nlohmann::json report(const RunOptions& options) { return report_.build(engine_, options); }
  /// Whether the run failed to open because no scene has the asked-for name.
  bool sceneUnknown() const { return sceneUnknown_; }

  vt::Engine& engine() { return engine_; }
  const RunOptions& options() const { return options_; }

 private:
  using Clock = std::chrono::steady_clock;

  RunOptions options_;
  vt::Engine engine_;
  vt::WindowBackend window_;
  RunReport report_;
  Clock::time_point last_;
  int frames_ = 0;
  bool sceneUnknown_ = false;
};
