#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayEyes.h"

/// What a player who sees only the screen keeps in mind between looks: where its cells were
/// last seen or sent, each organ's health as last seen, the prices the panels printed and when
/// the symptom line last showed something.
class AutoplayMemory {
 public:
  /// Notes what is on screen now: the cells in view, the organs wholly in view and the symptom
  /// line.
  void look(const AutoplayEyes& eyes, double now);
  /// The cells at `ids` were sent to `target`.
  void sent(const std::vector<int>& ids, vt::Vec2 target);
  /// Every living cell, those out of view where they were last seen or sent (a cell never seen
  /// where it was raised: at the lymph node), with the marker dot it last showed.
  std::vector<AutoplayEyes::Cell> cells(const AutoplayEyes& eyes) const;
  /// The organs with the health last seen (whole until seen otherwise).
  std::vector<AutoplayEyes::Organ> organs(const AutoplayEyes& eyes) const;
  /// A price as its open panel prints it, else as it was last read there; none before.
  std::optional<float> medicinePrice(const AutoplayEyes& eyes, const std::string& id);
  std::optional<float> cellPrice(const AutoplayEyes& eyes, const std::string& name);
  /// Seconds since the symptom line last showed a symptom (a large number when never).
  double sinceSymptom(double now) const { return now - lastSymptom_; }

 private:
  struct Recalled {
    vt::Vec2 world;
    bool carrier = false;
  };
  std::map<int, Recalled> cells_;
  std::map<std::string, float> organs_;
  std::map<std::string, float> medicinePrices_;
  std::map<std::string, float> cellPrices_;
  double lastSymptom_ = -1.0e9;
};
