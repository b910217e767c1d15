#pragma once

#include <string>

/// What the launcher asks of the authored game for one run (the app fills it from its command
/// line; tests fill it directly).
struct LaunchSettings {
  /// Close a campaign stage's opening notice as soon as it has finished opening.
  bool autoDismiss = false;
  /// The skirmish class named at launch ("bacteria", "virus", "cancer"), or empty for none.
  std::string skirmish;
  /// The skirmish difficulty, 0 (easy) to 1 (hard).
  float difficulty = 0.0f;
  /// When not empty, the offline ad network fails every video load with this message.
  std::string adsError;
};
