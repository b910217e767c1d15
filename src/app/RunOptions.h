#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "content/LaunchSettings.h"

namespace vt {
class InputRecording;
}

/// What the command line asked for.
struct RunOptions {
  bool headless = false;
  std::string scene;
  std::optional<double> seconds;
  std::optional<int> frames;
  unsigned seed = 1;
  std::string skirmish;
  /// The skirmish setup slider's value; the slider starts at 0.
  float difficulty = 0.0f;
  /// --script: timed steps, or a recording of a whole run to replay.
  std::string script;
  /// --record: where this run's input and time steps are written.
  std::string record;
  /// The recording that --script named, once read (RunSetup::loadReplay); its settings are
  /// then this run's.
  std::shared_ptr<const vt::InputRecording> replay;
  std::string report;
  /// Leave `frame_ms` (wall-clock time, the one field that varies) out of the report.
  bool omitFrameMs = false;
  std::string dataDir;
  /// The game's language code for this run (--lang, already checked); "" for the stored or
  /// device choice.
  std::string lang;
  std::string screenshot;
  /// Headless: a PNG of the battle summary at the run's end.
  std::string summary;
  std::string font;
  bool autoDismiss = false;
  /// The autoplayer plays the player's side of every battle.
  bool autoplay = false;
  /// The autoplayer's skill: "expert" (its own pace), "human" or "novice"; --skill implies
  /// --autoplay.
  std::string skill = "expert";
  /// After a headless run, a short summary and the report's path go to the terminal.
  bool printSummary = false;
  /// Adds the living immune cells (`units`) and the camera (`camera`) to the report.
  bool reportUnits = false;
  /// The offline ad network fails every video load with this message (empty: it plays).
  std::string adsError;
  /// --window WxH: the window's size in pixels (headless: the screen's); unset, the window
  /// opens at a phone's proportions that fit the display and a headless screen is 540 x 960.
  std::optional<std::pair<int, int>> window;

  /// Frames to run: --frames, else --seconds × 60, else none (run until quit).
  std::optional<int> frameLimit() const;
  /// The part of the options that the authored game reads.
  LaunchSettings launch() const { return {autoDismiss, skirmish, difficulty, adsError}; }
};

/// Parses argv into options. On bad input returns the exit code to use (after printing one
/// line); on --help returns 0 after printing the options and the scenes.
std::optional<int> parseRunOptions(int argc, char** argv, RunOptions& out);
