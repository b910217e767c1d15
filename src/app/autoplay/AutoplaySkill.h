#pragma once

#include <array>
#include <optional>
#include <string_view>

/// How well the autoplayer plays: the pace of its eyes and hands and the habits of a player of
/// that skill. The profiles are data; the autoplayer reads them and never branches on a name.
/// docs/autoplay.md says what each one means.
struct AutoplaySkill {
  std::string_view name;
  /// Frames between two looks at the battle.
  int lookFrames = 6;
  /// Frames the hands rest after a gesture before the next one (0: only the gesture's own
  /// lift-off pause).
  int restFrames = 0;
  /// Gestures allowed in any minute (0: no limit).
  int gesturesPerMinute = 0;
  /// Seconds between two orders to the army.
  double orderPause = 2.5;
  /// Sees only what the screen shows: the organs and cells on screen (the others where it last
  /// saw or sent them), prices read off the panels, nothing pressed while the stage notice is
  /// up.
  bool screenOnly = false;
  /// Takes a medicine only after a symptom on the notice line or an organ seen failing.
  bool medicineOnAlarm = false;
  /// Patrols the limbs only where something was seen moving.
  bool limbsOnSighting = false;
};

namespace AutoplaySkills {
// expert: the autoplayer's own pace, a look every tenth of a second and an order every 2.5 s.
// human: a person's pace (20 frames between gestures, a look each half second, an order every
// 5 s, at most 45 gestures a minute). novice: a first game's pace and habits.
inline constexpr std::array<AutoplaySkill, 3> kProfiles{{
    {"expert", 6, 0, 0, 2.5, false, false, false},
    {"human", 30, 20, 45, 5.0, true, false, false},
    {"novice", 60, 40, 25, 10.0, true, true, true},
}};

/// The profile named `name`; none for an unknown name.
inline std::optional<AutoplaySkill> named(std::string_view name) {
  for (const AutoplaySkill& skill : kProfiles) {
    if (skill.name == name) return skill;
  }
  return std::nullopt;
}

/// The names, for the command line's check.
inline constexpr std::array<std::string_view, 3> kNames{"expert", "human", "novice"};
}  // namespace AutoplaySkills
