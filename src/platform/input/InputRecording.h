#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/InputEvent.h"

namespace vt {

/// One frame of a recorded run: its real time step (as the engine clamped it), the screen size
/// when it changed at that frame, and every input event that reached the input system in it.
struct RecordedFrame {
  float seconds = 0.0f;
  std::optional<std::pair<int, int>> screen;
  std::vector<InputEvent> events;
};

/// A whole run's input, as written by `--record FILE` and played by `--script FILE`: a text
/// file whose first line is `kHeader`, then one line per item:
///   `set NAME VALUE`   a setting of the run (scene, seed, language, ...; the rest of the line),
///   `store JSON`       the store's values when the run began, on one line,
///   `frame SECONDS`    a frame and its time step,
///   `screen W H`       the screen's size from this frame on,
///   `event TYPE X Y FINGER AMOUNT KEY`  an event of the last frame (type and key by name).
/// Numbers are written so that they read back to the same bits. `#` lines are comments.
class InputRecording {
 public:
  static constexpr std::string_view kHeader = "# vantorra recording 1";
  static constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

  /// Whether `text` starts as a recording does.
  static bool recognises(std::string_view text);
  /// Parses `text`; on a bad line none, with `error` "NAME:LINE: reason".
  static std::optional<InputRecording> parse(std::string_view text, std::string_view name,
                                             std::string& error);

  std::map<std::string, std::string, std::less<>> settings;
  /// The store's values as JSON text ("" when not recorded).
  std::string store;
  std::vector<RecordedFrame> frames;
};

/// `value` written with enough digits (nine) to read back to the same float.
std::string exactFloat(float value);

/// Writes a recording as the run goes: the header at once, then each frame; the file is
/// flushed every second of frames and at the end, so a run that dies leaves all but its last
/// moments.
class InputRecorder {
 public:
  InputRecorder() = default;
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  /// Creates `path`; the reason on failure.
  std::optional<std::string> open(const std::string& path);
  void setting(std::string_view name, std::string_view value);
  void store(std::string_view json);
  void frame(float seconds, std::optional<std::pair<int, int>> screen,
             const std::vector<InputEvent>& events);
  /// Flushes and closes; the reason when any write failed.
  std::optional<std::string> close();

 private:
  void put(const std::string& line);

  std::FILE* file_ = nullptr;
  std::string path_;
  int frames_ = 0;
  bool failed_ = false;
};

}  // namespace vt
