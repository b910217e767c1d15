/*
 * Reads the body's state from components on and below the "Canvas" object and copies it into the
 * report. Each group of keys is written only if its component is found, and the defeat keys also
 * need a recorded defeat.
 */
#include "content/body/BodyReport.h"

#include <cmath>

#include "body/Bodycontroller.h"
#include "body/Bodyhud.h"
#include "body/Noticecontroller.h"
#include "content/body/DefeatPanel.h"
#include "platform/core/Engine.h"

namespace {
// Keeps three decimals, so 36.66667 is reported as 36.667.
double rounded(double v) { return std::round(v * 1000.0) / 1000.0; }

// Gives null both when there is no canvas and when the canvas carries no Bodyhud; both callers
// treat that as not defeated.
Bodyhud* hud(vt::Engine& engine) {
  vt::GameObject* canvas = engine.find("Canvas");
  return canvas ? canvas->getComponent<Bodyhud>() : nullptr;
}
}  // namespace

bool BodyReport::defeated(vt::Engine& engine) {
  const Bodyhud* host = hud(engine);
  return host && host->hasdefeated();
}

void BodyReport::fill(vt::Engine& engine, nlohmann::json& report) {
  vt::GameObject* canvas = engine.find("Canvas");
  if (const auto* body = canvas ? canvas->getComponent<Bodycontroller>() : nullptr) {
    report["temperature"] = rounded(body->temperatures);
    report["heartbeat"] = body->heartbeat;
  }
  if (vt::GameObject* line = canvas ? canvas->findChild("noticebox") : nullptr) {
    if (const auto* notices = line->getComponent<Noticecontroller>()) {
      report["symptoms"] = notices->flatarr;
    }
  }
  if (const Bodyhud* host = hud(engine); host && host->hasdefeated()) {
    report["outcome"] = "defeat";
    report["defeat_cause"] = host->defeatcause();
    const DefeatPanel::Cause* cause = DefeatPanel::findCause(host->defeatcause());
    // A cause text that findCause doesn't know still gets the key, with an empty organ.
    report["defeat_organ"] = cause ? cause->organ : "";
    report["defeat_time"] = rounded(host->defeattime());
  }
}
