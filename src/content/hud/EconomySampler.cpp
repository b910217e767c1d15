#include "content/hud/EconomySampler.h"

#include "content/hud/BattleHud.h"
#include "control/Thecelltable.h"
#include "core/Finder.h"
#include "platform/core/Engine.h"

void EconomySampler::update() {
  elapsed_ += vt::Engine::current().time().deltaTime;
  // Compared with a small tolerance: the frame times do not add up to 10 exactly.
  while (elapsed_ + 1e-6 >= next_) {
    sample();
    next_ += kInterval;
  }
}

void EconomySampler::sample() {
  Thecelltable* table = Finder::Settctb();
  if (!table) return;
  samples_.push_back({next_, table->money, table->protein,
                      BattleHud::shownTemperature(table->tempreture), table->worsthealth});
}
