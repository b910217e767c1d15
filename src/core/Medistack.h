#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The battle's medicine use stack as the organs, the vital signs and the HUD see it. The stack
/// itself (`Medieffect`, on the battle HUD object) derives from this, so lower layers find it
/// with `getComponent<Medistack>()` on the HUD without knowing the medicine rules.
///
/// Each entry is one dose: the medicine id, then "_on" once started (followed by the start time
/// for a dose that lasts), then "_done" once finished.
class Medistack {
 public:
  virtual ~Medistack() = default;

  /// One entry per dose, in the order received.
  std::vector<std::string> mediusestack;

  /// Pushes one dose of `medicinename` (finished entries are dropped first).
  virtual void AddMedi(const std::string& medicinename) = 0;
  /// Starts every dose not yet started, in stack order.
  virtual void startWork() = 0;

  /// Whether an entry is active: it contains "_on" and not "_done".
  static bool isActiveEntry(std::string_view entry);
  /// Whether a dose of `medicine` is active (an active entry that contains the id).
  bool isActive(std::string_view medicine) const;
};
