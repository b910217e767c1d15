#include "app/autoplay/AutoplayOrgans.h"

#include "app/autoplay/AutoplayTurn.h"

namespace {
// Seconds between two notes of the organs, and the share of an organ's cells lost between two
// notes that says it is under attack.
constexpr double kOrganLook = 5.0;
constexpr float kAttackLoss = 0.015f;
// Above any health: the first organ losing cells is the worst so far.
constexpr float kAboveAnyHealth = 2.0f;
}  // namespace

void AutoplayOrgans::watch(const AutoplayTurn& turn) {
  if (turn.now - lastLook_ < kOrganLook) return;
  lastLook_ = turn.now;
  std::vector<AutoplayEyes::Organ> organs =
      turn.skill.screenOnly ? turn.memory.organs(turn.eyes) : turn.eyes.organs();
  before_ = now_;
  now_.clear();
  centres_.clear();
  for (const AutoplayEyes::Organ& organ : organs) {
    now_.push_back(organ.health);
    centres_.push_back(organ.centre);
  }
  if (before_.size() != now_.size()) before_ = now_;
}

std::optional<vt::Vec2> AutoplayOrgans::underAttack() const {
  // Of the organs losing cells, the one with the least left: the worst organ sets the fever
  // and the income, and fails first.
  std::optional<vt::Vec2> worst;
  float worstHealth = kAboveAnyHealth;
  for (size_t i = 0; i < now_.size(); ++i) {
    float loss = before_[i] - now_[i];
    if (loss >= kAttackLoss && now_[i] < worstHealth) {
      worstHealth = now_[i];
      worst = centres_[i];
    }
  }
  return worst;
}
