// One frame of input while a script has handed over a million events at one instant: every
// press and release waits for a frame of its own, so nearly all of them wait in the backlog.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"

namespace {

void BM_InputScriptMillionEventsAtOneInstant(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 500000; ++i) text += "0 press 10 20\n0 release\n";
  std::string error;
  std::optional<vt::InputScript> script = vt::InputScript::parse(text, "bench", error);
  if (!script) {
    state.SkipWithError(error.c_str());
    return;
  }
  vt::Engine engine;
  vt::Input& input = engine.service<vt::Input>();
  input.playScript(std::move(*script));
  engine.frame(1.0 / 60.0);  // hands every event over
  for (auto _ : state) engine.frame(1.0 / 60.0);
}
// A fixed count well inside the million frames it takes to drain the backlog.
BENCHMARK(BM_InputScriptMillionEventsAtOneInstant)
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
