#pragma once

#include <optional>
#include <string>

#include "content/LaunchSettings.h"

/// What the command line asked for.
struct RunOptions {
  bool headless = false;
  std::string scene;
  std::optional<double> seconds;
  std::optional<int> frames;
  unsigned seed = 1;
  std::string skirmish;
  float difficulty = 1.0f;
  std::string script;
  std::string report;
  std::string dataDir;
  std::string lang;
  std::string screenshot;
  std::string font;
  bool autoDismiss = false;
  /// Adds the living immune cells (`units`) and the camera (`camera`) to the report.
  bool reportUnits = false;

  /// Frames to run: --frames, else --seconds × 60, else none (run until quit).
  std::optional<int> frameLimit() const;
  /// The part of the options that the authored game reads.
  LaunchSettings launch() const { return {autoDismiss, skirmish, difficulty}; }
};

/// Parses argv into options. On bad input returns the exit code to use (after printing the
/// message); on --help returns 0.
std::optional<int> parseRunOptions(int argc, char** argv, RunOptions& out);
