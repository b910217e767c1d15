#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Medistack.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Antigenmind;

/// The battle's medicine use stack, on the battle HUD object. The use button pushes one entry
/// per dose and starts them; the three instant medicines and CT act here, the doses that last
/// (Febrifuge, Epinephrine, Betaloc) are read by the body and expire after `worktime`.
class Medieffect : public vt::Component, public Medistack {
 public:
  /// Duration of a dose that lasts, in seconds of game time.
  float worktime = 120.0f;
  /// Seconds since the last expiry check.
  float frame = 0.0f;
  /// The antigen container (authored in the scene); `atgmd` is its commander, taken at start.
  vt::Ref<vt::GameObject> antigencore;
  vt::Ref<Antigenmind> atgmd;
  /// Doses received per medicine id over the battle.
  std::map<std::string, int> usedcounts;

  /// Most pathogens of one type a single instant dose kills.
  static constexpr int kPassesPerType = 200;
  /// Seconds between expiry checks.
  static constexpr float kCheckSeconds = 2.0f;

  void start() override;
  /// Expiry checks every `kCheckSeconds`.
  void update() override;

  void AddMedi(const std::string& medicinename) override;
  void startWork() override;
  /// Removes every entry that contains "_done".
  void clearMediStack();

  /// Seconds left of the active dose at `entry` (0 when it has run out or does not last).
  float timeLeft(const std::string& entry) const;
  /// The start time written into a lasting dose's entry (its first number), or none.
  static bool startTimeOf(const std::string& entry, double& seconds);

 private:
  Antigenmind* mind();
  // Kills the living pathogens of `types` that are not drug resistant (one dose).
  void instantEffect(std::string& entry, const std::vector<int>& types);
  void switchFogOff();
};
