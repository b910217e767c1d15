#pragma once

#include <set>

#include "platform/core/EngineSystem.h"

/// Why a battle stands still.
enum class PauseReason {
  /// The stage's opening notice is up.
  Notice,
  /// A rewarded video plays.
  Video,
  /// The pause panel is up (asked for, or the window lost its focus).
  Panel,
};

/// Why a battle stands still, and the one writer of the game's time scale. Each thing that
/// pauses the battle holds its own reason; the time scale is 0 while any reason is held and 1
/// once the last is released, so closing one of them never starts a battle that another still
/// holds. An engine service, made on first use; a scene load drops every reason.
class Battlepause : public vt::EngineSystem {
 public:
  Battlepause() : vt::EngineSystem({vt::FramePhase::None, 0}) {}

  /// The reasons the game uses.
  static constexpr PauseReason kNotice = PauseReason::Notice;
  static constexpr PauseReason kVideo = PauseReason::Video;
  static constexpr PauseReason kPanel = PauseReason::Panel;

  /// Holds `reason` (again holding it changes nothing) and stops the battle's time.
  static void hold(PauseReason reason);
  /// Releases `reason`; the battle's time runs again when no other reason is held.
  static void release(PauseReason reason);
  /// Releases every reason: the time runs (leaving a battle for the menus, which never run
  /// paused).
  static void releaseAll();
  /// Whether `reason` is held.
  static bool holds(PauseReason reason);
  /// Whether any reason is held.
  static bool paused();

  /// The scene's holders are gone with it: the time runs again if any of them held it.
  void sceneUnloading() override;

 private:
  static Battlepause& here();
  void apply() const;
  std::set<PauseReason> reasons_;
};
