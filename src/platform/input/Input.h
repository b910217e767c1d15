#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Vec.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputRecording.h"
#include "platform/input/InputScript.h"
#include "platform/input/Key.h"

namespace vt {

/// The primary pointer in one frame. Position in screen pixels, origin bottom-left, y up.
struct PointerState {
  bool pressed = false;
  bool held = false;
  bool released = false;
  Vec2 position;
};

/// One touch in one frame.
struct TouchState {
  Vec2 position;
  /// Where it went down.
  Vec2 start;
  /// Went down this frame.
  bool began = false;
  /// Went down on the UI, so the map does not see it.
  bool captured = false;
  int64_t finger = 0;
};

/// Touch and mouse input, as an engine service. Backends and the input script push raw events;
/// at the start of each frame they become this frame's state. A press and its release never
/// fall in the same frame: the release waits for the next one, so every press is seen held.
///
/// Two views: the game's (pointer*, touch*) leaves out presses and touches that began on the
/// UI, so a press on a button never reaches the map; the UI's (rawPointer, rawTouches) sees
/// everything. The UI event system decides what it captures.
class Input : public EngineSystem {
 public:
  /// Runs in the Input phase.
  Input() : EngineSystem({FramePhase::Input, FrameRank::kInput}) {}
  /// Queues an event for the next frame.
  void push(const InputEvent& event) { queue_.push_back(event); }
  /// Plays `script` from now on: each step is applied in the first frame whose unscaled time
  /// has reached the step's seconds (counted from the engine's start).
  void playScript(InputScript script);
  /// Whether script steps are still waiting.
  bool scriptPending() const { return scriptNext_ < script_.steps().size(); }
  /// Writes every frame's time step and input events to `recorder` from now on; the screen
  /// size comes from `screen`, asked once a frame.
  void record(std::unique_ptr<InputRecorder> recorder,
              std::function<std::pair<int, int>()> screen) {
    recorder_ = std::move(recorder);
    recordScreen_ = std::move(screen);
  }
  /// Adds a setting to the recording (a figure known only at the end of the run).
  void recordSetting(std::string_view name, std::string_view value) {
    if (recorder_) recorder_->setting(name, value);
  }
  /// Ends the recording and closes its file; the reason when it could not all be written.
  std::optional<std::string> stopRecording() {
    std::optional<std::string> error = recorder_ ? recorder_->close() : std::nullopt;
    recorder_.reset();
    return error;
  }
  /// Plays `recording` from the next frame on: each frame takes the recorded frame's events
  /// and nothing from the devices or a script, but a quit (the window's close button).
  void replay(std::shared_ptr<const InputRecording> recording) {
    replay_ = std::move(recording);
    replayNext_ = 0;
  }
  /// The recorded frame the next frame replays; none when not replaying or the recording is
  /// done.
  const RecordedFrame* nextReplayFrame() const {
    return replay_ && replayNext_ < replay_->frames.size() ? &replay_->frames[replayNext_]
                                                           : nullptr;
  }
  /// Finds a UI element's centre in screen pixels for the script's `click PATH` (set by the UI).
  void setElementLocator(std::function<std::optional<Vec2>(std::string_view)> locator) {
    locator_ = std::move(locator);
  }

  /// Game view of the primary pointer: pressed this frame, held, released this frame.
  bool pointerPressed() const { return !pointerCaptured_ && pointer_.pressed; }
  bool pointerHeld() const { return !pointerCaptured_ && pointer_.held; }
  bool pointerReleased() const { return !pointerCaptured_ && pointer_.released; }
  /// The pointer's position in pixels (reported even while the UI has it).
  Vec2 pointerPosition() const { return pointer_.position; }
  /// Game view of the touches: those that did not begin on the UI.
  int touchCount() const;
  /// Position of the i-th game-view touch; (0, 0) when out of range.
  Vec2 touchPosition(int index) const;
  /// Wheel steps this frame (positive: zoom in).
  float zoomSteps() const { return zoom_; }
  /// Whether `key` went down this frame.
  bool keyPressed(Key key) const { return keys_.test(static_cast<size_t>(key)); }
  /// Whether `key` is down (from its press until its release).
  bool keyHeld(Key key) const { return held_.test(static_cast<size_t>(key)); }
  /// Whether the user asked to quit (the window was closed).
  bool quitRequested() const { return quit_; }
  /// Whether the window lost the focus (or the app went to the background) this frame.
  bool focusLost() const { return focusLost_; }

  /// UI view: the pointer and touches as they are.
  const PointerState& rawPointer() const { return pointer_; }
  const std::vector<TouchState>& rawTouches() const { return touches_; }
  /// The current press belongs to the UI until it is released.
  void capturePointer() { pointerCaptured_ = true; }
  bool pointerCaptured() const { return pointerCaptured_; }
  /// Touch `index` of rawTouches belongs to the UI until lifted.
  void captureTouch(size_t index);

  /// Start of the frame: script steps due, then queued events become this frame's state.
  void input() override;

 private:
  // Applies one event; false when it must wait for the next frame.
  bool apply(const InputEvent& event);
  void feedScript();
  void rebuildTouches();
  bool pointerDown(Vec2 position);
  bool pointerUp(Vec2 position);

  std::vector<InputEvent> queue_;
  std::deque<InputEvent> later_;
  PointerState pointer_;
  bool pointerCaptured_ = false;
  std::vector<TouchState> fingers_;
  std::vector<TouchState> touches_;
  std::optional<int64_t> pointerFinger_;
  bool pairActive_ = false;
  bool pairBegan_ = false;
  bool pairCaptured_ = false;
  Vec2 pairStart_;
  Vec2 pairCurrent_;
  float zoom_ = 0.0f;
  std::bitset<static_cast<size_t>(Key::Count)> keys_;
  std::bitset<static_cast<size_t>(Key::Count)> held_;
  bool quit_ = false;
  bool focusLost_ = false;
  InputScript script_;
  size_t scriptNext_ = 0;
  bool scriptFingersDown_ = false;
  Vec2 scriptPointer_;
  std::function<std::optional<Vec2>(std::string_view)> locator_;
  std::unique_ptr<InputRecorder> recorder_;
  std::function<std::pair<int, int>()> recordScreen_;
  std::optional<std::pair<int, int>> recordedScreen_;
  std::shared_ptr<const InputRecording> replay_;
  size_t replayNext_ = 0;
};

}  // namespace vt
