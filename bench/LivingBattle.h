#pragma once

// What every battle benchmark needs: a check that its battle still lives (not lost, not
// paused), and the counts it ran at.
#include <benchmark/benchmark.h>

#include <string>

#include "body/Bodyhud.h"
#include "content/body/BodyReport.h"
#include "platform/core/Engine.h"
#include "platform/path/PathSystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace LivingBattle {

// Why the battle is not living: lost (its defeat panel is up; with its cause) or paused; empty
// while it lives.
inline std::string notLiving(vt::Engine& engine) {
  if (BodyReport::defeated(engine)) {
    vt::GameObject* canvas = engine.find("Canvas");
    const Bodyhud* hud = canvas ? canvas->getComponent<Bodyhud>() : nullptr;
    return "the battle was lost (" + (hud ? hud->defeatcause() : std::string()) + ")";
  }
  if (engine.time().timeScale == 0.0f) return "the battle is paused";
  return {};
}

// Plays `frames` headless frames; false (and the benchmark skipped with the reason) as soon as
// the battle stops living.
inline bool play(benchmark::State& state, vt::Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) {
    engine.frame(1.0 / 60.0);
    if (std::string why = notLiving(engine); !why.empty()) {
      state.SkipWithError(why.c_str());
      return false;
    }
  }
  return true;
}

// The engine-side counts: objects, colliders, touching pairs and path agents.
inline void reportCounts(benchmark::State& state, vt::Engine& engine) {
  state.counters["objects"] = static_cast<double>(engine.scene().liveObjectCount());
  const vt::PhysicsWorld& physics = engine.service<vt::PhysicsWorld>();
  state.counters["colliders"] = static_cast<double>(physics.colliderCount());
  state.counters["pairs"] = static_cast<double>(physics.pairCount());
  state.counters["agents"] = static_cast<double>(engine.service<vt::PathSystem>().agentCount());
}

}  // namespace LivingBattle
