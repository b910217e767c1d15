#include "app/autoplay/AutoplayMedicine.h"

#include "app/autoplay/AutoplayOrgans.h"
#include "app/autoplay/AutoplayTurn.h"

namespace {
// Seconds between two openings of the medicine panel.
constexpr double kMedicineLook = 2.0;
// Visible pathogens that make the battle's medicine worth its price.
constexpr size_t kMedicineCrowd = 10;
// A fever worth the febrifuge, in degrees, and one that comes first (41 held for 40 s starts the
// fever band that destroys the brain), and a racing heart (beats per minute) worth betaloc:
// from 130 on the heart is overloaded and stops 30 s later.
constexpr float kFever = 40.0f;
constexpr float kBurningFever = 41.0f;
constexpr float kRacingHeart = 125.0f;
// Seconds between two doses of the battle's medicine: the survivors are mostly drug-resistant
// until they have bred.
constexpr double kMainPause = 45.0;
// Seconds between two doses of febrifuge or of betaloc (each works for a while), and of
// epinephrine (a heart restarted takes a moment to show its beat).
constexpr double kVitalPause = 120.0;
constexpr double kEpinephrinePause = 20.0;
// Seconds before a medicine that could not be marked or used is tried again.
constexpr double kUnusablePause = 60.0;
// Seconds a symptom on the notice line keeps a player who waits for one alarmed.
constexpr double kAlarmMemory = 20.0;

constexpr const char* kMedicineBox = "Canvas/Panel/medicine";
constexpr const char* kMedicineUse = "Canvas/Panel/mdcpanel/Button";

std::string medicineFor(EnemyClass enemy) {
  switch (enemy) {
    case EnemyClass::Bacteria:
      return "Antibiotic";
    case EnemyClass::Virus:
      return "Antivirotic";
    case EnemyClass::Cancer:
      return "Anticarcinogen";
    case EnemyClass::Unknown:
      break;
  }
  return {};
}
}  // namespace

std::optional<float> AutoplayMedicine::price(const AutoplayTurn& turn,
                                             const std::string& id) const {
  return turn.skill.screenOnly ? turn.memory.medicinePrice(turn.eyes, id)
                               : BattleView::medicinePrice(id);
}

bool AutoplayMedicine::affordable(const AutoplayTurn& turn, const std::string& id) const {
  std::optional<float> cost = price(turn, id);
  auto blocked = unusable_.find(id);
  if (blocked != unusable_.end() && turn.now - blocked->second < kUnusablePause) return false;
  // A price not yet read is looked up in the panel.
  if (!cost) return turn.skill.screenOnly;
  return turn.eyes.money() >= *cost;
}

std::string AutoplayMedicine::choose(const AutoplayTurn& turn, EnemyClass enemy,
                                     const AutoplayOrgans& organs) {
  double now = turn.now;
  std::string main = medicineFor(enemy);
  auto crowdWorthADose = [&](size_t seen) {
    return seen >= kMedicineCrowd || (seen > 0 && organs.underAttack());
  };
  float heart = turn.eyes.heartbeat();
  float fever = turn.eyes.temperature();
  // A stopped heart starts again only with epinephrine (then it races: betaloc next).
  if (heart <= 0.0f && now - lastEpinephrine_ > kEpinephrinePause &&
      affordable(turn, "Epinephrine")) {
    return "Epinephrine";
  }
  if (heart >= kRacingHeart && now - lastBetaloc_ > kVitalPause && affordable(turn, "Betaloc")) {
    return "Betaloc";
  }
  if (fever >= kBurningFever && now - lastFebrifuge_ > kVitalPause &&
      affordable(turn, "Febrifuge")) {
    return "Febrifuge";
  }
  if (!main.empty() && now - lastMain_ > kMainPause && affordable(turn, main) &&
      crowdWorthADose(turn.eyes.visiblePathogens().size())) {
    return main;
  }
  if (fever >= kFever && now - lastFebrifuge_ > kVitalPause && affordable(turn, "Febrifuge")) {
    return "Febrifuge";
  }
  return {};
}

bool AutoplayMedicine::want(const AutoplayTurn& turn, EnemyClass enemy,
                            const AutoplayOrgans& organs) {
  if (turn.now - lastLook_ < kMedicineLook) return false;
  // A first-game player takes a medicine only once something looks wrong.
  bool alarmed = !turn.skill.medicineOnAlarm ||
                 turn.memory.sinceSymptom(turn.now) <= kAlarmMemory || organs.underAttack();
  if (!alarmed) return false;
  std::string wanted = choose(turn, enemy, organs);
  if (wanted.empty()) return false;
  if (!turn.tapElement(kMedicineBox, "medicine box")) return false;
  medicine_ = wanted;
  lastLook_ = turn.now;
  return true;
}

bool AutoplayMedicine::buy(const AutoplayTurn& turn) {
  if (medicine_.empty()) return false;
  AutoplayEyes& eyes = turn.eyes;
  std::optional<std::string> row = eyes.medicineRow(medicine_);
  if (!row) {
    medicine_.clear();
    return false;
  }
  if (eyes.medicineCount(medicine_) == 0) {
    std::optional<float> cost = price(turn, medicine_);
    if (!cost || eyes.money() < *cost) {
      medicine_.clear();
      return false;
    }
    return turn.tapElement(*row + "/addmore", "medicine buy");
  }
  bool pressed = eyes.medicineMarked(medicine_)
                     ? turn.tapElement(kMedicineUse, "medicine use")
                     : turn.tapElement(*row + "/select", "medicine mark");
  if (!pressed) {
    // Something covers the row's mark or the use button: try another medicine meanwhile.
    unusable_[medicine_] = turn.now;
    medicine_.clear();
    return false;
  }
  if (!eyes.medicineMarked(medicine_)) return true;
  used(turn);
  return true;
}

void AutoplayMedicine::used(const AutoplayTurn& turn) {
  if (medicine_ == "Febrifuge") {
    lastFebrifuge_ = turn.now;
  } else if (medicine_ == "Betaloc") {
    lastBetaloc_ = turn.now;
  } else if (medicine_ == "Epinephrine") {
    lastEpinephrine_ = turn.now;
    // The restarted heart races at once.
    lastBetaloc_ = -1000.0;
  } else {
    lastMain_ = turn.now;
  }
  medicine_.clear();
}
