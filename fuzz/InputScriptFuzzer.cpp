// Fuzzes the input script reader: any bytes give a script or one error line, and a script's
// steps keep time order and finite positions.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  std::optional<vt::InputScript> script = vt::InputScript::parse(
      std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", error);
  if (!script) {
    if (error.empty() || error.find('\n') != std::string::npos) __builtin_trap();
    return 0;
  }
  double previous = 0.0;
  for (const vt::ScriptStep& step : script->steps()) {
    if (!(step.seconds >= previous) || !std::isfinite(step.seconds)) __builtin_trap();
    previous = step.seconds;
    for (float value : {step.first.x, step.first.y, step.second.x, step.second.y, step.amount}) {
      if (!std::isfinite(value)) __builtin_trap();
    }
  }
  return 0;
}
