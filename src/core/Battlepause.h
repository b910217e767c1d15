#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/core/EngineSystem.h"

/// Why a battle stands still. Each thing that pauses the battle (its stage notice, a video, the
/// pause panel, a lost window focus) holds its own reason; the time scale is 0
/// while any reason is held and 1 once the last is released, so closing one of them never
/// starts a battle that another still holds. An engine service, made on first use; a scene
/// load drops every reason.
class Battlepause : public vt::EngineSystem {
 public:
  Battlepause() : vt::EngineSystem({vt::FramePhase::None, 0}) {}

  /// The reasons the game uses.
  static constexpr std::string_view kNotice = "notice";
  static constexpr std::string_view kVideo = "video";
  static constexpr std::string_view kPanel = "pausepanel";

  /// Holds `reason` (again holding it changes nothing) and stops the battle's time.
  static void hold(std::string_view reason);
  /// Releases `reason`; the battle's time runs again when no other reason is held.
  static void release(std::string_view reason);
  /// Whether `reason` is held.
  static bool holds(std::string_view reason);
  /// Whether any reason is held.
  static bool paused();

  /// The scene's holders are gone with it: the time runs again if any of them held it.
  void sceneUnloading() override;

 private:
  static Battlepause& here();
  void apply() const;
  std::set<std::string, std::less<>> reasons_;
};
