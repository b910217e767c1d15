#pragma once

#include "platform/core/EngineSystem.h"

/// For unattended runs: closes a campaign stage's notice panel as soon as it has finished
/// opening, through the same close handler as the panel's close button. An engine service;
/// does nothing until armed.
class NoticeAutoDismiss : public vt::EngineSystem {
 public:
  /// Starts watching for an opened notice.
  void arm() { armed_ = true; }
  bool armed() const { return armed_; }
  /// Notices closed so far.
  int closed() const { return closed_; }

  /// After the frame's updates: presses close on a notice whose opening has ended.
  void afterUpdate(float deltaTime) override;

 private:
  bool armed_ = false;
  int closed_ = 0;
};
