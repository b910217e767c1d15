// Fuzzes the input script reader and the recording reader (what `--script` takes): any bytes
// give a script or a recording or one error line; a script's steps keep time order and finite
// positions, a recording's frames finite time steps and events.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input/InputRecording.h"
#include "platform/input/InputScript.h"

namespace {
void checkRecording(std::string_view text) {
  std::string error;
  std::optional<vt::InputRecording> recording = vt::InputRecording::parse(text, "fuzz", error);
  if (!recording) {
    if (error.empty() || error.find('\n') != std::string::npos) __builtin_trap();
    return;
  }
  for (const vt::RecordedFrame& frame : recording->frames) {
    if (!(frame.seconds >= 0.0f) || !std::isfinite(frame.seconds)) __builtin_trap();
    for (const vt::InputEvent& event : frame.events) {
      for (float value : {event.position.x, event.position.y, event.amount}) {
        if (!std::isfinite(value)) __builtin_trap();
      }
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (vt::InputRecording::recognises(text)) {
    checkRecording(text);
    return 0;
  }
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
