// Engine core costs: object churn, delayed calls, component lookup.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace {

class Payload : public vt::Component {
 public:
  int value = 0;
};
class Other : public vt::Component {};
class Third : public vt::Component {};

void BM_CreateDestroy10000(benchmark::State& state) {
  vt::Engine engine;
  std::vector<vt::GameObject*> made;
  made.reserve(10000);
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      vt::GameObject& o = engine.createObject("unit");
      o.addComponent<Payload>();
      made.push_back(&o);
    }
    for (vt::GameObject* o : made) engine.destroy(o);
    made.clear();
    engine.frame(1.0 / 60.0);
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_CreateDestroy10000)->Unit(benchmark::kMillisecond);

// A frame with 10,000 pending delayed calls, 1/600 of which fall due each frame.
void BM_PendingDelayedCalls10000(benchmark::State& state) {
  vt::Engine engine;
  vt::GameObject& o = engine.createObject("timers");
  Payload& p = o.addComponent<Payload>();
  for (int i = 0; i < 10000; ++i) {
    float delay = 0.001f * static_cast<float>(i);
    p.invokeRepeating("tick", delay, 10.0f, [&p] { ++p.value; });
  }
  for (auto _ : state) engine.frame(1.0 / 60.0);
  benchmark::DoNotOptimize(p.value);
  state.counters["pending"] = static_cast<double>(engine.scheduler().pending());
}
BENCHMARK(BM_PendingDelayedCalls10000)->Unit(benchmark::kMicrosecond);

// Scheduling then cancelling 10,000 named calls.
void BM_InvokeCancel10000(benchmark::State& state) {
  vt::Engine engine;
  std::vector<Payload*> owners;
  for (int i = 0; i < 100; ++i) owners.push_back(&engine.createObject("o").addComponent<Payload>());
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) owners[i % 100]->invoke("later", 5.0f, [] {});
    for (Payload* p : owners) p->cancelInvoke("later");
    engine.frame(1.0 / 60.0);
  }
}
BENCHMARK(BM_InvokeCancel10000)->Unit(benchmark::kMicrosecond);

// getComponent on an object with three components, the wanted one last.
void BM_GetComponentHot(benchmark::State& state) {
  vt::Engine engine;
  vt::GameObject& o = engine.createObject("unit");
  o.addComponent<Other>();
  o.addComponent<Third>();
  o.addComponent<Payload>();
  for (auto _ : state) {
    Payload* p = o.getComponent<Payload>();
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_GetComponentHot);

// Resolving a weak handle.
void BM_RefResolve(benchmark::State& state) {
  vt::Engine engine;
  vt::Ref<Payload> ref = engine.createObject("unit").addComponent<Payload>();
  for (auto _ : state) {
    Payload* p = ref.get();
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_RefResolve);

}  // namespace
