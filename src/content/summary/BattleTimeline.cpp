#include "content/summary/BattleTimeline.h"

#include <algorithm>
#include <cmath>

#include "body/Bodycontroller.h"
#include "body/Bodyhud.h"
#include "content/body/DefeatPanel.h"
#include "content/body/OrganHealth.h"
#include "control/Thecelltable.h"
#include "core/Globaldatas.h"
#include "core/Identifiers.h"
#include "frontend/Stagerecord.h"
#include "medicine/Medieffect.h"
#include "pathogens/Antigenmind.h"
#include "platform/core/Engine.h"

namespace {
Antigenmind* commander() {
  vt::GameObject* antigen = vt::Engine::current().find("antigen");
  return antigen ? antigen->getComponent<Antigenmind>() : nullptr;
}

Thecelltable* book() {
  vt::GameObject* camp = vt::Engine::current().find("thecell");
  return camp ? camp->getComponent<Thecelltable>() : nullptr;
}

vt::GameObject* canvas() { return vt::Engine::current().find("Canvas"); }

int countOf(const std::map<std::string, int>& table, std::string_view key) {
  auto it = table.find(std::string(key));
  return it == table.end() ? 0 : it->second;
}
}  // namespace

std::string_view BattleTimeline::kindName(Kind kind) {
  switch (kind) {
    case Kind::MedicineUsed:
      return "medicine_used";
    case Kind::MarkerLearnt:
      return "marker_learnt";
    case Kind::OrganFailed:
      break;
  }
  return "organ_failed";
}

void BattleTimeline::sceneLoaded() {
  ended_ = false;
  stage_ = -1;
  clock_ = 0.0;
  next_ = 0.0;
  samples_.clear();
  fine_.clear();
  nextFine_ = 0.0;
  living_ = -1;
  events_.clear();
  final_ = Totals{};
  dosesSeen_.clear();
  markersSeen_ = Globaldatas::mhclist.size();
  view_.emplace(vt::Engine::current());
  Antigenmind* mind = commander();
  battle_ = mind != nullptr;
  if (!battle_) return;
  std::optional<int> n = Antigenmind::stageNumber(vt::Engine::current().scenes().activeName());
  stage_ = mind->gamemode == Identifiers::modeskirmish || !n ? -1 : *n;
}

void BattleTimeline::afterUpdate(float deltaTime) {
  if (!battle_ || ended_) return;
  clock_ += static_cast<double>(deltaTime);
  vt::GameObject* hud = canvas();
  const Bodyhud* body = hud ? hud->getComponent<Bodyhud>() : nullptr;
  bool defeated = body && body->hasdefeated();
  if (defeated) {
    // The organ may have failed in this frame's physics, before the game clock moved on.
    double late = vt::Engine::current().time().time - body->defeattime();
    if (late > 0.0 && late < clock_) clock_ -= late;
  }
  // Compared with a small tolerance: the frame times do not add up to 5 exactly.
  while (clock_ + 1e-6 >= next_) {
    samples_.push_back(sample(next_));
    next_ += kInterval;
  }
  sampleFinely();
  noteEvents();
  Antigenmind* mind = commander();
  if (defeated) {
    const DefeatPanel::Cause* cause = DefeatPanel::findCause(body->defeatcause());
    events_.push_back(
        {clock_, Kind::OrganFailed, cause ? std::string(cause->organ) : "", 0, body->defeatcause()});
    finish(BattleOutcome::Defeat);
  } else if (mind && mind->haswin) {
    finish(BattleOutcome::Victory);
    if (stage_ >= 0) Stagerecord::offer(stage_, clock_);
  }
}

void BattleTimeline::finish(BattleOutcome outcome) {
  ended_ = true;
  if (samples_.empty() || samples_.back().t < clock_ - 1e-6) samples_.push_back(sample(clock_));
  if (clock_ <= kFineSeconds && (fine_.empty() || fine_.back().t < clock_ - 1e-6)) {
    fine_.push_back(sample(clock_));
  }
  final_ = current();
  final_.outcome = outcome;
}

// Every second, and whenever the number of living pathogens changes, while the battle is short.
void BattleTimeline::sampleFinely() {
  if (clock_ > kFineSeconds + 1e-6 || fine_.size() >= kMostFine) return;
  int living = 0;
  if (Antigenmind* mind = commander()) {
    for (const auto& [index, table] : mind->antigenlists) living += static_cast<int>(table.size());
  }
  bool changed = living_ >= 0 && living != living_;
  living_ = living;
  if (clock_ + 1e-6 >= nextFine_) {
    fine_.push_back(sample(nextFine_));
    nextFine_ += kFineInterval;
  } else if (changed) {
    fine_.push_back(sample(clock_));
  }
}

// Once the battle has ended, the frozen copy is returned, so later changes in the scene cannot
// alter the result.
BattleTimeline::Totals BattleTimeline::totals() const {
  if (ended_) return final_;
  return current();
}

BattleTimeline::Sample BattleTimeline::sample(double t) const {
  Sample s;
  s.t = t;
  if (Antigenmind* mind = commander()) {
    for (const auto& [index, table] : mind->antigenlists) {
      // A type not yet born gets no entry, so a count of 0 means that it appeared and none are
      // left now.
      if (mind->birthcounts[static_cast<size_t>(index)] == 0) continue;
      s.pathogens[mind->antigentypelist[static_cast<size_t>(index)]] =
          static_cast<int>(table.size());
    }
  }
  if (Thecelltable* table = book()) {
    for (const Identifiers::ImmuneKind& kind : Identifiers::immunekinds) {
      s.immune[std::string(kind.panelname)] = countOf(table->cellcountsdic, kind.panelname);
    }
    s.money = table->money;
    s.protein = table->protein;
  }
  for (const OrganHealth::Organ& organ : OrganHealth::read()) {
    s.organs.emplace_back(organ.key, organ.health);
    s.lowesthealth = std::min(s.lowesthealth, organ.health);
  }
  vt::GameObject* hud = canvas();
  if (const Bodycontroller* body = hud ? hud->getComponent<Bodycontroller>() : nullptr) {
    s.temperature = body->temperatures;
    s.heartbeat = body->heartbeat;
  }
  return s;
}

void BattleTimeline::noteEvents() {
  vt::GameObject* hud = canvas();
  if (const Medieffect* stack = hud ? hud->getComponent<Medieffect>() : nullptr) {
    for (const auto& [id, doses] : stack->usedcounts) {
      int& seen = dosesSeen_[id];
      if (doses > seen) events_.push_back({clock_, Kind::MedicineUsed, id, doses - seen, ""});
      seen = doses;
    }
  }
  const std::vector<std::string>& markers = Globaldatas::mhclist;
  for (; markersSeen_ < markers.size(); ++markersSeen_) {
    events_.push_back({clock_, Kind::MarkerLearnt, markers[markersSeen_], 0, ""});
  }
}

BattleTimeline::Totals BattleTimeline::current() const {
  Totals out;
  out.time = clock_;
  if (Antigenmind* mind = commander()) {
    for (size_t index = 0; index < mind->antigentypelist.size(); ++index) {
      if (mind->birthcounts[index] == 0) continue;
      out.pathogensborn[mind->antigentypelist[index]] = mind->birthcounts[index];
      out.pathogenskilled[mind->antigentypelist[index]] = mind->killcounts[index];
    }
  }
  if (Thecelltable* table = book()) {
    for (const Identifiers::ImmuneKind& kind : Identifiers::immunekinds) {
      out.immuneraised[std::string(kind.panelname)] = countOf(table->raisedcounts, kind.panelname);
      out.immunelost[std::string(kind.panelname)] = countOf(table->lostcounts, kind.panelname);
    }
    out.moneyearned = table->moneyearned;
    out.moneyspent = table->moneyspent;
    out.proteinearned = table->proteinearned;
    out.proteinspent = table->proteinspent;
  }
  if (view_) {
    BattleView::MedicineBooks medicines = view_->medicineBooks();
    out.medicinesused = medicines.used;
    out.medicinesbought = medicines.bought;
  }
  return out;
}
