#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/input/Key.h"

namespace vt {

/// One timed line of an input script.
struct ScriptStep {
  enum class Action {
    Press,
    Move,
    Release,
    Touches,
    Lift,
    Click,
    Key,
    KeyDown,
    KeyUp,
    Wheel,
    RightPress,
    RightMove,
    RightRelease,
    FocusLost
  };
  /// Seconds of unscaled time from the start of the run.
  double seconds = 0.0;
  Action action = Action::Press;
  /// Press / Move / Wheel / Right*: the pointer position; Touches: touch 0.
  Vec2 first;
  /// Wheel: steps (positive: zoom in).
  float amount = 0.0f;
  /// Touches: touch 1.
  Vec2 second;
  /// Click: the UI element's scene path.
  std::string path;
  /// Key, KeyDown, KeyUp: the key.
  Key key = Key::Escape;
  /// 1-based line in the file.
  int line = 0;
};

/// Timed input read from a text file, one event per line: `SECONDS ACTION ARGS...` with the
/// actions `press X Y`, `move X Y`, `release`, `touches X0 Y0 X1 Y1`, `lift`, `click PATH`,
/// `key NAME` (down, up the next frame), and the desktop's `keydown NAME`, `keyup NAME`,
/// `wheel X Y STEPS` (the pointer moves to X Y, then the wheel turns), `rightpress X Y`,
/// `rightmove X Y` and `rightrelease` (the right button's drag); `#` starts a comment. Positions
/// are screen pixels with the origin at the bottom-left, y up (the pointer's space). Times must not
/// go backwards.
class InputScript {
 public:
  /// Largest script file read, in bytes.
  static constexpr std::uintmax_t kMaxFileBytes = 8u << 20;

  /// Parses `text`; on a bad line returns none and sets `error` to "NAME:LINE: reason".
  static std::optional<InputScript> parse(std::string_view text, std::string_view name,
                                          std::string& error);
  /// Reads and parses the regular file at `path` (at most `kMaxFileBytes`); errors as for
  /// parse, or "cannot read" with the reason (missing, a directory, a FIFO, a device, too large).
  static std::optional<InputScript> load(const std::string& path, std::string& error);

  /// The steps in file order (times never decrease).
  const std::vector<ScriptStep>& steps() const { return steps_; }

 private:
  std::vector<ScriptStep> steps_;
};

}  // namespace vt
