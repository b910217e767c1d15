#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/battle/BattleView.h"
#include "platform/core/EngineSystem.h"

/// The course of the battle in the active scene, for the report and the summary panel. After
/// every frame's updates it advances its battle clock (scaled game time since the battle scene
/// loaded, so a paused battle does not count), takes a sample every 5 s of that clock, notes
/// events (a medicine used, a marker learnt, the organ that failed) and, when the battle ends,
/// a last sample, the end time and the totals as they stood then. An engine service; starts
/// afresh when a scene loads and records nothing outside a battle.
class BattleTimeline : public vt::EngineSystem {
 public:
  /// Runs after the engine's after-update systems, so a sample sees the whole frame.
  BattleTimeline() : vt::EngineSystem({vt::FramePhase::AfterUpdate, kRank}) {}
  static constexpr int kRank = vt::FrameRank::kToast + 200;
  /// Seconds of battle time between samples.
  static constexpr double kInterval = 5.0;
  /// The summary's finer samples of a short battle: one every second and one at every change
  /// in the number of living pathogens, over the first three minutes (at most `kMostFine`).
  static constexpr double kFineInterval = 1.0;
  static constexpr double kFineSeconds = 180.0;
  static constexpr size_t kMostFine = 1000;

  /// The battle as it stood at one moment.
  struct Sample {
    /// Battle time, seconds (a multiple of the interval, or the end time).
    double t = 0.0;
    /// Living pathogens per antigen type id, for every type born in this battle so far.
    std::map<std::string, int> pathogens;
    /// Living immune cells per panel name.
    std::map<std::string, int> immune;
    /// Health (0..1, to 0.001) per organ key, in the report's organ order.
    std::vector<std::pair<std::string, double>> organs;
    double lowesthealth = 1.0;
    double temperature = 0.0;
    double heartbeat = 0.0;
    double money = 0.0;
    double protein = 0.0;
  };
  /// What happened: a medicine used (`detail` the medicine id, `count` the doses), a marker
  /// learnt (`detail` the marker), the organ that failed (`detail` the organ key, `cause` the
  /// text the organ gave).
  enum class Kind { MedicineUsed, MarkerLearnt, OrganFailed };
  /// The report's word for a kind: "medicine_used", "marker_learnt", "organ_failed".
  static std::string_view kindName(Kind kind);
  struct Event {
    double t = 0.0;
    Kind kind = Kind::MedicineUsed;
    std::string detail;
    int count = 0;
    std::string cause;
  };
  /// The battle's books: births and kills per antigen type id, cells raised and lost per panel
  /// name, doses bought and used per medicine id, money and protein earned and spent, and the
  /// battle time with the outcome.
  struct Totals {
    double time = 0.0;
    BattleOutcome outcome = BattleOutcome::Running;
    std::map<std::string, int> pathogensborn;
    std::map<std::string, int> pathogenskilled;
    std::map<std::string, int> immuneraised;
    std::map<std::string, int> immunelost;
    std::map<std::string, int> medicinesbought;
    std::map<std::string, int> medicinesused;
    double moneyearned = 0.0;
    double moneyspent = 0.0;
    double proteinearned = 0.0;
    double proteinspent = 0.0;
  };

  /// Whether the active scene is a battle being recorded.
  bool recording() const { return battle_; }
  /// Battle time so far (the end time once the battle has ended).
  double clock() const { return clock_; }
  /// Whether the battle has ended, and how.
  bool ended() const { return ended_; }
  const std::vector<Sample>& samples() const { return samples_; }
  /// The finer samples (not in the report), and a last one at the end of a short battle.
  const std::vector<Sample>& fineSamples() const { return fine_; }
  const std::vector<Event>& events() const { return events_; }
  /// The totals at the end once the battle has ended, else as they stand now.
  Totals totals() const;
  /// The campaign stage this battle is (the scene's digits), or -1 for the skirmish.
  int stage() const { return stage_; }

  void afterUpdate(float deltaTime) override;
  void sceneLoaded() override;

 private:
  Sample sample(double t) const;
  void sampleFinely();
  Totals current() const;
  void noteEvents();
  void finish(BattleOutcome outcome);

  bool battle_ = false;
  bool ended_ = false;
  int stage_ = -1;
  double clock_ = 0.0;
  double next_ = 0.0;
  std::vector<Sample> samples_;
  std::vector<Sample> fine_;
  double nextFine_ = 0.0;
  int living_ = -1;
  std::vector<Event> events_;
  Totals final_;
  std::map<std::string, int> dosesSeen_;
  size_t markersSeen_ = 0;
  // The battle's read model, made when the scene loads.
  std::optional<BattleView> view_;
};
