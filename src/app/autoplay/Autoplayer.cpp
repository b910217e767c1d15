#include "app/autoplay/Autoplayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/autoplay/AutoplayEyes.h"
#include "app/autoplay/AutoplayTutorial.h"
#include "platform/core/Engine.h"

namespace {
// The pace of each kind of decision (seconds of real time); how often the player looks and
// orders its army is the skill's.
constexpr double kRaisePause = 4.0;
// Frames in a minute, for the skill's gestures a minute, and the most gestures one decision
// makes (an army order: the multi-select button, the rectangle, the tap).
constexpr int kMinuteFrames = 3600;
constexpr int kGesturesPerDecision = 3;
// Seconds a symptom on the notice line keeps a player who waits for one alarmed.
constexpr double kAlarmMemory = 20.0;
// Map units around a patrol point within which a pathogen seen makes it worth a visit.
constexpr float kSightingReach = 6.0f;
constexpr double kCarrierPause = 6.0;
// Protein that makes a trip to the lymph node worth it, and cells bought per trip at most.
constexpr float kRaiseProtein = 12.0f;
constexpr int kCellsPerTrip = 14;
constexpr int kHuntingDendritic = 2;
// Pixels a tap keeps from the player's own cells (a tap near one selects it) and from the
// lymph node (a tap there opens its panel).
constexpr float kCellClearance = 34.0f;
constexpr float kNodeClearance = 48.0f;
// Map units: the neighbourhood that makes a crowd, and "arrived".
constexpr float kCrowdRadius = 2.5f;
constexpr float kArrived = 2.5f;
// Map units at which a group's pull halves (a near group beats a bigger one far off).
constexpr float kFarAway = 8.0f;
// Seconds a place where pathogens were seen is remembered, and spent on one leg of the patrol.
constexpr double kMemory = 30.0;
constexpr double kPatrolLeg = 25.0;
// Cells on screen from which the army fights as two squads.
constexpr size_t kSquadSize = 8;
// Visible pathogens that make the battle's medicine worth its price.
constexpr size_t kMedicineCrowd = 10;
// A fever worth the febrifuge, in degrees, and one that comes first (41 held for 40 s starts the
// fever band that destroys the brain), and a racing heart (beats per minute) worth betaloc:
// from 130 on the heart is overloaded and stops 30 s later.
constexpr float kFever = 40.0f;
constexpr float kBurningFever = 41.0f;
// Seconds between two doses of the battle's medicine: the survivors are mostly drug-resistant
// until they have bred.
constexpr double kMainPause = 45.0;
// Seconds before a medicine that could not be marked or used is tried again.
constexpr double kUnusablePause = 60.0;
constexpr float kRacingHeart = 125.0f;
// Seconds between two looks at the organs, and the share of an organ's cells lost between two
// looks that says it is under attack.
constexpr double kOrganLook = 5.0;
constexpr float kAttackLoss = 0.015f;
// Map units around an attacked organ where its attackers are looked for.
constexpr float kOrganReach = 5.0f;

constexpr const char* kResume = "Canvas/settingpanel/resume";
constexpr const char* kImmuneClose = "Canvas/Panel/immunecellpanel/close";
constexpr const char* kMedicineClose = "Canvas/Panel/mdcpanel/close";
constexpr const char* kMedicineUse = "Canvas/Panel/mdcpanel/Button";
constexpr const char* kMedicineBox = "Canvas/Panel/medicine";
constexpr const char* kMultiSelect = "Canvas/Panel/multiselection";
constexpr const char* kEntries =
    "Canvas/Panel/immunecellpanel/immunecellscrollview/Viewport/Content/";

// The patrols when nothing is in sight, one per side of the body (the left one for a lone
// army): the organs, the head, and the limbs' ends, where pathogens gather and spawn (map
// units).
constexpr std::array<std::array<vt::Vec2, 7>, 2> kPatrols{{{{{-3.0f, -10.0f},
                                                             {-0.5f, 0.0f},
                                                             {-10.5f, 12.0f},
                                                             {-14.5f, -6.5f},
                                                             {-3.0f, -21.0f},
                                                             {-15.5f, -35.5f},
                                                             {-1.0f, -28.0f}}},
                                                           {{{4.0f, -10.0f},
                                                             {1.5f, 0.0f},
                                                             {13.0f, 14.0f},
                                                             {7.0f, -17.0f},
                                                             {15.0f, -22.0f},
                                                             {12.5f, -32.0f},
                                                             {3.0f, -27.0f}}}}};

// Which patrol points lie in the limbs (the arms, the flanks and the legs).
constexpr std::array<std::array<bool, 7>, 2> kInLimbs{
    {{false, false, true, true, false, true, false}, {false, false, true, false, true, true, false}}};

float distance(vt::Vec2 a, vt::Vec2 b) { return (a - b).length(); }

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

void Autoplayer::sceneLoaded() {
  lastOrder_ = lastRaise_ = lastMedicine_ = lastCarrier_ = -100.0;
  lastFebrifuge_ = lastMain_ = lastBetaloc_ = lastEpinephrine_ = -1000.0;
  purchases_ = 0;
  medicine_.clear();
  unusable_.clear();
  boughtDendritic_ = 0;
  enemy_ = EnemyClass::Unknown;
  view_.reset();
  lastSeen_.clear();
  organsBefore_.clear();
  organsNow_.clear();
  organCentres_.clear();
  lastOrganLook_ = -100.0;
  patrol_ = {0, 0};
  patrolSince_ = {0.0, 0.0};
  squad_ = 0;
  lastSeenAt_ = -100.0;
  lastPanCamera_.reset();
  tutorial_ = AutoplayTutorial();
  memory_ = AutoplayMemory();
  sighted_ = {};
}

void Autoplayer::afterUpdate(float /*deltaTime*/) {
  vt::Engine& engine = vt::Engine::current();
  // The battle's read model is made once the scene is a battle, and kept for it.
  if (!view_ || !view_->battle()) view_.emplace(engine);
  AutoplayEyes eyes(engine, *view_, skill_.screenOnly);
  // The battle is over: the hands leave the screen, with whatever they were about to do.
  if (eyes.inBattle() && eyes.battleOver()) {
    hands_.letGo(engine);
    return;
  }
  if (hands_.busy()) {
    hands_.act(engine);
    return;
  }
  int frame = engine.time().frameCount;
  if (frame % skill_.lookFrames != 0) return;
  now_ = engine.time().unscaledTime;
  if (!eyes.inBattle()) return;
  // A player at a person's pace keeps within its gestures a minute.
  if (skill_.gesturesPerMinute > 0 &&
      hands_.gesturesSince(frame - kMinuteFrames + 1) + kGesturesPerDecision >
          skill_.gesturesPerMinute) {
    return;
  }
  decide(eyes);
  if (hands_.busy()) hands_.act(engine);
}

void Autoplayer::decide(AutoplayEyes& eyes) {
  if (std::optional<std::string> cancel = eyes.offerCancel()) {
    tapElement(eyes, *cancel, "offer cancel");
    return;
  }
  if (eyes.noticeOpen()) {
    if (std::optional<std::string> close = eyes.noticeClose()) tapElement(eyes, *close, "notice");
    return;
  }
  // A player reading the screen waits for the opening notice before pressing anything.
  if (skill_.screenOnly && eyes.noticeUp()) return;
  if (skill_.screenOnly) memory_.look(eyes, now_);
  // The pause panel (the window lost focus, say): resume, as a player coming back would.
  if (eyes.pausePanelOpen()) {
    tapElement(eyes, kResume, "resume");
    return;
  }
  // Paused by something else (a video): nothing to do until it ends.
  if (vt::Engine::current().time().timeScale == 0.0f) return;
  // The tutorial leads until its last order is given.
  if (eyes.view().tutorial()) {
    tutorial_.act(eyes, hands_, now_);
    return;
  }
  if (eyes.medicinePanelOpen()) {
    if (!buyMedicine(eyes)) tapElement(eyes, kMedicineClose, "medicine close");
    return;
  }
  if (eyes.immunePanelOpen()) {
    if (!raiseCells(eyes)) tapElement(eyes, kImmuneClose, "immune close");
    return;
  }
  // The stage's notice (or the skirmish's choice) said what the enemy is.
  if (enemy_ == EnemyClass::Unknown) enemy_ = BattleView::enemyClassOf(eyes.announcedEnemy());
  watchOrgans(eyes);
  if (wantMedicine(eyes)) return;
  if (sendCarriersHome(eyes)) return;
  if (eyes.protein() >= kRaiseProtein && now_ - lastRaise_ > kRaisePause) {
    std::optional<vt::Vec2> node = eyes.lymphNode();
    if (node) {
      vt::Vec2 at = eyes.toScreen(*node);
      if (eyes.mapArea().contains(at) && eyes.onMap(at)) {
        lastRaise_ = now_;
        bought_ = 0;
        boughtDendritic_ = 0;
        hands_.tap(at, "lymph");
        return;
      }
      panTowards(eyes, *node);
      return;
    }
  }
  orderArmy(eyes);
}

void Autoplayer::watchOrgans(AutoplayEyes& eyes) {
  if (now_ - lastOrganLook_ < kOrganLook) return;
  lastOrganLook_ = now_;
  std::vector<AutoplayEyes::Organ> organs =
      skill_.screenOnly ? memory_.organs(eyes) : eyes.organs();
  organsBefore_ = organsNow_;
  organsNow_.clear();
  organCentres_.clear();
  for (const AutoplayEyes::Organ& organ : organs) {
    organsNow_.push_back(organ.health);
    organCentres_.push_back(organ.centre);
  }
  if (organsBefore_.size() != organsNow_.size()) organsBefore_ = organsNow_;
}

std::optional<vt::Vec2> Autoplayer::organUnderAttack() const {
  // Of the organs losing cells, the one with the least left: the worst organ sets the fever
  // and the income, and fails first.
  std::optional<vt::Vec2> worst;
  float worstHealth = 2.0f;
  for (size_t i = 0; i < organsNow_.size(); ++i) {
    float loss = organsBefore_[i] - organsNow_[i];
    if (loss >= kAttackLoss && organsNow_[i] < worstHealth) {
      worstHealth = organsNow_[i];
      worst = organCentres_[i];
    }
  }
  return worst;
}

std::vector<AutoplayEyes::Cell> Autoplayer::knownCells(AutoplayEyes& eyes) const {
  return skill_.screenOnly ? memory_.cells(eyes) : eyes.cells();
}

std::optional<float> Autoplayer::medicinePrice(AutoplayEyes& eyes, const std::string& id) {
  return skill_.screenOnly ? memory_.medicinePrice(eyes, id) : BattleView::medicinePrice(id);
}

bool Autoplayer::alarmed() const {
  return !skill_.medicineOnAlarm || memory_.sinceSymptom(now_) <= kAlarmMemory ||
         organUnderAttack().has_value();
}

bool Autoplayer::mayPatrol(size_t side, size_t point) const {
  return !skill_.limbsOnSighting || !kInLimbs[side][point] || sighted_[side][point];
}

void Autoplayer::noteSightings(const std::vector<AutoplayEyes::Pathogen>& seen) {
  if (!skill_.limbsOnSighting) return;
  for (size_t side = 0; side < kPatrols.size(); ++side) {
    for (size_t point = 0; point < kPatrols[side].size(); ++point) {
      for (const AutoplayEyes::Pathogen& p : seen) {
        if (distance(p.world, kPatrols[side][point]) <= kSightingReach) sighted_[side][point] = true;
      }
    }
  }
}

bool Autoplayer::tapElement(AutoplayEyes& eyes, const std::string& path, const std::string& aim) {
  std::optional<vt::Vec2> at = eyes.pressable(path);
  if (!at) {
    ++misses_;
    return false;
  }
  hands_.tap(*at, aim, path);
  return true;
}

std::string Autoplayer::nextKind(AutoplayEyes& eyes) {
  // Two dendritic cells always hunt: after a dose of medicine only the drug-resistant are left,
  // and the marker they give lets B and T cells hunt exactly those.
  int hunting = 0;
  for (const AutoplayEyes::Cell& cell : knownCells(eyes)) {
    hunting += cell.type == "dendritic" && !cell.carrier;
  }
  if (hunting + boughtDendritic_ < kHuntingDendritic) return "Dendritic";
  bool tcell = enemy_ != EnemyClass::Bacteria && eyes.panelOffers("Tcell");
  bool bcell = eyes.panelOffers("Bcell");
  static const std::array<const char*, 3> plain{"Naturalkiller", "Naturalkiller", "Macrophages"};
  static const std::array<const char*, 4> withB{"Naturalkiller", "Bcell", "Naturalkiller",
                                                "Macrophages"};
  static const std::array<const char*, 4> withT{"Naturalkiller", "Tcell", "Macrophages", "Tcell"};
  size_t n = static_cast<size_t>(purchases_);
  if (tcell) return withT[n % withT.size()];
  if (bcell) return withB[n % withB.size()];
  return plain[n % plain.size()];
}

bool Autoplayer::raiseCells(AutoplayEyes& eyes) {
  if (bought_ >= kCellsPerTrip) return false;
  std::string kind = nextKind(eyes);
  std::optional<float> known =
      skill_.screenOnly ? memory_.cellPrice(eyes, kind) : BattleView::cellPrice(kind);
  float price = known.value_or(-1.0f);
  if (price < 0.0f || eyes.protein() < price) return false;
  if (!tapElement(eyes, kEntries + kind + "/addmore", "raise")) return false;
  ++bought_;
  ++purchases_;
  if (kind == "Dendritic") ++boughtDendritic_;
  return true;
}

bool Autoplayer::wantMedicine(AutoplayEyes& eyes) {
  if (now_ - lastMedicine_ < 2.0 || !alarmed()) return false;
  std::string wanted;
  float money = eyes.money();
  auto affordable = [&](const std::string& id) {
    std::optional<float> price = medicinePrice(eyes, id);
    auto blocked = unusable_.find(id);
    if (blocked != unusable_.end() && now_ - blocked->second < kUnusablePause) return false;
    // A price not yet read is looked up in the panel.
    if (!price) return skill_.screenOnly;
    return money >= *price;
  };
  std::string main = medicineFor(enemy_);
  auto crowdWorthADose = [&](size_t seen) {
    return seen >= kMedicineCrowd || (seen > 0 && organUnderAttack());
  };
  float heart = eyes.heartbeat();
  if (heart <= 0.0f && now_ - lastEpinephrine_ > 20.0 && affordable("Epinephrine")) {
    // A stopped heart starts again only with epinephrine (then it races: betaloc next).
    wanted = "Epinephrine";
  } else if (heart >= kRacingHeart && now_ - lastBetaloc_ > 120.0 && affordable("Betaloc")) {
    wanted = "Betaloc";
  } else if (eyes.temperature() >= kBurningFever && now_ - lastFebrifuge_ > 120.0 &&
             affordable("Febrifuge")) {
    wanted = "Febrifuge";
  } else if (!main.empty() && now_ - lastMain_ > kMainPause && affordable(main) &&
             crowdWorthADose(eyes.visiblePathogens().size())) {
    wanted = main;
  } else if (eyes.temperature() >= kFever && now_ - lastFebrifuge_ > 120.0 &&
             affordable("Febrifuge")) {
    wanted = "Febrifuge";
  }
  if (wanted.empty()) return false;
  if (!tapElement(eyes, kMedicineBox, "medicine box")) return false;
  medicine_ = wanted;
  lastMedicine_ = now_;
  return true;
}

bool Autoplayer::buyMedicine(AutoplayEyes& eyes) {
  if (medicine_.empty()) return false;
  std::optional<std::string> row = eyes.medicineRow(medicine_);
  if (!row) {
    medicine_.clear();
    return false;
  }
  if (eyes.medicineCount(medicine_) == 0) {
    std::optional<float> price = medicinePrice(eyes, medicine_);
    if (!price || eyes.money() < *price) {
      medicine_.clear();
      return false;
    }
    return tapElement(eyes, *row + "/addmore", "medicine buy");
  }
  bool pressed = eyes.medicineMarked(medicine_)
                     ? tapElement(eyes, kMedicineUse, "medicine use")
                     : tapElement(eyes, *row + "/select", "medicine mark");
  if (!pressed) {
    // Something covers the row's mark or the use button: try another medicine meanwhile.
    unusable_[medicine_] = now_;
    medicine_.clear();
    return false;
  }
  if (!eyes.medicineMarked(medicine_)) return true;
  if (medicine_ == "Febrifuge") {
    lastFebrifuge_ = now_;
  } else if (medicine_ == "Betaloc") {
    lastBetaloc_ = now_;
  } else if (medicine_ == "Epinephrine") {
    lastEpinephrine_ = now_;
    // The restarted heart races at once.
    lastBetaloc_ = -1000.0;
  } else {
    lastMain_ = now_;
  }
  medicine_.clear();
  return true;
}

bool Autoplayer::sendCarriersHome(AutoplayEyes& eyes) {
  if (now_ - lastCarrier_ < kCarrierPause) return false;
  std::optional<vt::Vec2> node = eyes.lymphNode();
  if (!node) return false;
  vt::Vec2 home = eyes.toScreen(*node);
  if (!eyes.mapArea().contains(home) || !eyes.onMap(home)) return false;
  for (const AutoplayEyes::Cell& cell : knownCells(eyes)) {
    if (!cell.carrier || !cell.onScreen) continue;
    // Already home: it fades into the node by itself.
    if (distance(cell.world, *node) < 1.0f) continue;
    vt::Vec2 at = eyes.toScreen(cell.world);
    if (!eyes.onMap(at)) continue;
    lastCarrier_ = now_;
    hands_.tap(at, "carrier");
    hands_.tap(home, "lymph home");
    return true;
  }
  return false;
}

bool Autoplayer::panTowards(AutoplayEyes& eyes, vt::Vec2 world) {
  vt::Rect area = eyes.mapArea();
  vt::Rect inner{area.x + 40.0f, area.y + 40.0f, area.width - 80.0f, area.height - 80.0f};
  vt::Vec2 at = eyes.toScreen(world);
  if (inner.contains(at)) return false;
  vt::Vec2 camera = eyes.cameraPosition();
  // The camera stands at the edge of its bounds: nothing more to see that way.
  if (lastPanCamera_ && distance(*lastPanCamera_, camera) < 0.05f) {
    lastPanCamera_.reset();
    return false;
  }
  vt::Vec2 centre = area.center();
  vt::Vec2 delta = centre - at;
  vt::Vec2 limit{area.width * 0.45f, area.height * 0.45f};
  delta.x = std::clamp(delta.x, -limit.x, limit.x);
  delta.y = std::clamp(delta.y, -limit.y, limit.y);
  vt::Vec2 from = centre - delta * 0.5f;
  for (float shift : {0.0f, 30.0f, -30.0f, 60.0f, -60.0f}) {
    vt::Vec2 start{from.x + shift, from.y};
    if (!eyes.onMap(start)) continue;
    if (std::optional<vt::Vec2> node = eyes.lymphNode()) {
      if (distance(eyes.toScreen(*node), start) < kNodeClearance) continue;
    }
    lastPanCamera_ = camera;
    hands_.drag(start, start + delta);
    return true;
  }
  return false;
}

std::optional<vt::Vec2> Autoplayer::chooseTarget(AutoplayEyes& eyes, vt::Vec2 squad,
                                                 std::optional<vt::Vec2> otherSquad, int side) {
  std::vector<AutoplayEyes::Pathogen> seen = eyes.visiblePathogens();
  noteSightings(seen);
  vt::Vec2 from = squad;
  if (std::optional<vt::Vec2> organ = organUnderAttack()) {
    bool nearer = !otherSquad || distance(squad, *organ) <= distance(*otherSquad, *organ);
    auto nearOrgan = [&](const AutoplayEyes::Pathogen& p) {
      return distance(p.world, *organ) <= kOrganReach;
    };
    if (nearer) {
      // The squad nearer to the organ that is losing cells defends it: its nearest attacker in
      // sight, else the organ.
      std::erase_if(seen, [&](const AutoplayEyes::Pathogen& p) { return !nearOrgan(p); });
      if (seen.empty()) return *organ;
      from = *organ;
    } else {
      // The other squad fights elsewhere, if there is anything else in sight.
      std::erase_if(seen, nearOrgan);
      if (seen.empty()) return *organ;
    }
  }
  if (!seen.empty()) {
    lastSeen_.clear();
    lastSeenAt_ = now_;
    size_t stride = std::max<size_t>(1, seen.size() / 150);
    for (size_t i = 0; i < seen.size(); i += stride) lastSeen_.push_back(seen[i].world);
    // The best group: many pathogens close together, not too far away.
    const AutoplayEyes::Pathogen* best = nullptr;
    float bestScore = -1.0f;
    for (size_t i = 0; i < seen.size(); i += stride) {
      int crowd = 0;
      for (size_t j = 0; j < seen.size(); j += stride) {
        crowd += distance(seen[i].world, seen[j].world) <= kCrowdRadius;
      }
      float score = static_cast<float>(crowd) / (1.0f + distance(seen[i].world, from) / kFarAway);
      if (score > bestScore) {
        best = &seen[i];
        bestScore = score;
      }
    }
    return best->world;
  }
  // What was seen long ago has moved on.
  if (now_ - lastSeenAt_ > kMemory) lastSeen_.clear();
  std::erase_if(lastSeen_, [&](vt::Vec2 p) { return distance(p, squad) < kArrived; });
  if (!lastSeen_.empty()) {
    return *std::min_element(lastSeen_.begin(), lastSeen_.end(), [&](vt::Vec2 a, vt::Vec2 b) {
      return distance(a, from) < distance(b, from);
    });
  }
  // The next point of the patrol once this one is reached, or given up on (blocked).
  size_t sideIndex = static_cast<size_t>(side);
  const auto& patrol = kPatrols[sideIndex];
  size_t& leg = patrol_[sideIndex];
  if (distance(patrol[leg % patrol.size()], squad) < kArrived ||
      now_ - patrolSince_[sideIndex] > kPatrolLeg || !mayPatrol(sideIndex, leg % patrol.size())) {
    ++leg;
    // Points the player does not think of are passed over (the torso's are always thought of).
    while (!mayPatrol(sideIndex, leg % patrol.size())) ++leg;
    patrolSince_[sideIndex] = now_;
  }
  return patrol[leg % patrol.size()];
}

bool Autoplayer::orderArmy(AutoplayEyes& eyes) {
  if (now_ - lastOrder_ < skill_.orderPause) return false;
  std::vector<AutoplayEyes::Cell> cells = knownCells(eyes);
  std::vector<float> columns;
  for (const AutoplayEyes::Cell& cell : cells) {
    if (!cell.carrier && cell.onScreen) columns.push_back(eyes.toScreen(cell.world).x);
  }
  if (columns.empty()) {
    // The army is out of view: bring it back on screen.
    vt::Vec2 sum{};
    int count = 0;
    for (const AutoplayEyes::Cell& cell : cells) {
      if (cell.carrier) continue;
      sum = sum + cell.world;
      ++count;
    }
    if (count > 0 && panTowards(eyes, sum * (1.0f / static_cast<float>(count)))) return true;
    lastOrder_ = now_;
    return false;
  }
  // A large army fights as two squads, the cells left and right of its middle column, ordered
  // in turn; each picks its own target.
  vt::Rect area = eyes.mapArea();
  vt::Rect within = area;
  std::sort(columns.begin(), columns.end());
  bool split = columns.size() >= kSquadSize;
  float middle = columns[columns.size() / 2];
  if (split) squad_ = 1 - squad_;
  auto member = [&](const AutoplayEyes::Cell& cell, int squad) {
    if (cell.carrier || !cell.onScreen) return false;
    if (!split) return true;
    float x = eyes.toScreen(cell.world).x;
    return squad == 0 ? x < middle : x >= middle;
  };
  auto centroid = [&](int squad) -> std::optional<vt::Vec2> {
    vt::Vec2 sum{};
    int count = 0;
    for (const AutoplayEyes::Cell& cell : cells) {
      if (!member(cell, squad)) continue;
      sum = sum + cell.world;
      ++count;
    }
    if (count == 0) return std::nullopt;
    return sum * (1.0f / static_cast<float>(count));
  };
  int squad = split ? squad_ : 0;
  std::optional<vt::Vec2> army = centroid(squad);
  if (!army) {
    lastOrder_ = now_;
    return false;
  }
  if (split) {
    // The rectangle's edge runs halfway between the middle column and its neighbour.
    float edge = middle - 1.0f;
    within = squad == 0 ? vt::Rect{area.x, area.y, edge - area.x, area.height}
                        : vt::Rect{edge, area.y, area.x + area.width - edge, area.height};
  }
  std::optional<vt::Vec2> target =
      chooseTarget(eyes, *army, split ? centroid(1 - squad) : std::nullopt, squad);
  if (!target) return false;
  if (panTowards(eyes, (*target + *army) * 0.5f)) return true;
  lastOrder_ = now_;

  // A tap point near the target that selects no cell and opens no panel.
  vt::Vec2 aim = eyes.toScreen(*target);
  std::optional<vt::Vec2> node = eyes.lymphNode();
  std::optional<vt::Vec2> tapAt;
  for (float radius : {0.0f, 20.0f, 40.0f}) {
    for (int k = 0; k < (radius == 0.0f ? 1 : 8) && !tapAt; ++k) {
      float angle = static_cast<float>(k) * 0.7853982f;
      vt::Vec2 p{aim.x + radius * std::cos(angle), aim.y + radius * std::sin(angle)};
      if (!area.contains(p) || !eyes.onMap(p)) continue;
      if (node && distance(eyes.toScreen(*node), p) < kNodeClearance) continue;
      bool nearCell = std::any_of(cells.begin(), cells.end(), [&](const AutoplayEyes::Cell& c) {
        return distance(eyes.toScreen(c.world), p) < kCellClearance;
      });
      if (!nearCell) tapAt = p;
    }
    if (tapAt) break;
  }
  // The army already stands on the target.
  if (!tapAt) return false;

  std::optional<std::pair<vt::Vec2, vt::Vec2>> corners = eyes.selectionCorners(within);
  if (!corners) return false;
  if (!tapElement(eyes, kMultiSelect, "multi-select")) return false;
  hands_.wait(8);
  hands_.twoFingers(corners->first, corners->second, "select all");
  hands_.wait(4);
  hands_.tap(*tapAt, "order");
  if (skill_.screenOnly) {
    std::vector<int> sent;
    for (const AutoplayEyes::Cell& cell : cells) {
      if (member(cell, squad)) sent.push_back(cell.id);
    }
    memory_.sent(sent, *target);
  }
  // Marker carriers caught by the rectangle go home again right after.
  lastCarrier_ = -100.0;
  return true;
}
