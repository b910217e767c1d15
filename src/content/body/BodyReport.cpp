#include "content/body/BodyReport.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "body/Bodycontroller.h"
#include "body/Bodyhud.h"
#include "body/Noticecontroller.h"
#include "platform/core/Engine.h"

namespace {
double rounded(double v) { return std::round(v * 1000.0) / 1000.0; }

std::string_view organkey(std::string_view cause) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kOrgans{{
      {"器官触发者心脏", "heart"},
      {"器官触发者肺", "LUNG"},
      {"器官触发者肝脏", "liver"},
      {"器官触发者肾脏", "kidney"},
      {"器官触发者胃", "stomach"},
      {"器官触发者肠道", "intestine"},
      {"器官触发者大脑", "mind"},
  }};
  for (const auto& [text, key] : kOrgans) {
    if (text == cause) return key;
  }
  return "";
}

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
    report["defeat_organ"] = organkey(host->defeatcause());
    report["defeat_time"] = rounded(host->defeattime());
  }
}
