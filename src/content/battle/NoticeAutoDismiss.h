#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Vec.h"

/// For unattended runs: presses a campaign stage's notice close button as soon as the notice
/// has finished opening, as a player would (a press on the button, released the next frame).
/// Without an interface to press (no canvas), it calls the button's handler itself. An engine
/// service; does nothing until armed.
class NoticeAutoDismiss : public vt::EngineSystem {
 public:
  /// Runs after the engine's own after-update systems.
  NoticeAutoDismiss() : vt::EngineSystem({vt::FramePhase::AfterUpdate, kRank}) {}

  /// Place among the after-update systems: after the toast.
  static constexpr int kRank = vt::FrameRank::kToast + 100;
  /// Frames to wait after a press before pressing again, should the notice still be open.
  static constexpr int kRetryFrames = 3;

  /// Starts watching for an opened notice.
  void arm() { armed_ = true; }
  bool armed() const { return armed_; }
  /// Presses made so far.
  int presses() const { return presses_; }

  /// After the frame's updates: releases a press under way, or presses close on a notice whose
  /// opening has ended.
  void afterUpdate(float deltaTime) override;

 private:
  bool armed_ = false;
  bool pressing_ = false;
  int wait_ = 0;
  int presses_ = 0;
  vt::Vec2 at_;
};
