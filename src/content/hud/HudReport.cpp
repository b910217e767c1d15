#include "content/hud/HudReport.h"

#include <cmath>
#include <string>

#include "content/battle/BattleView.h"
#include "content/hud/EconomySampler.h"
#include "control/Thecelltable.h"
#include "core/Finder.h"
#include "core/Identifiers.h"
#include "medicine/Medieffect.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "platform/core/Engine.h"
#include "platform/render/FogOfWar.h"

namespace {
// Keeps three decimals, so 12.34567 is reported as 12.346.
double rounded(double v) { return std::round(v * 1000.0) / 1000.0; }

nlohmann::json economy(const EconomySampler& sampler) {
  nlohmann::json samples = nlohmann::json::array();
  for (const EconomySampler::Sample& s : sampler.samples()) {
    samples.push_back({{"t", rounded(s.t)},
                       {"money", rounded(s.money)},
                       {"protein", rounded(s.protein)},
                       {"temperature", rounded(s.temperature)},
                       {"worst_health", rounded(s.worsthealth)}});
  }
  return samples;
}

nlohmann::json medicines(const BattleView::MedicineBooks& books, const Medieffect& stack) {
  nlohmann::json bought = books.bought;
  nlohmann::json held = books.held;
  nlohmann::json used = books.used;
  nlohmann::json active = nlohmann::json::array();
  for (const std::string& entry : stack.mediusestack) {
    if (!Medistack::isActiveEntry(entry)) continue;
    for (std::string_view id : Identifiers::medicines) {
      if (entry.find(id) == std::string::npos) continue;
      active.push_back({{"id", std::string(id)}, {"left", rounded(stack.timeLeft(entry))}});
      break;
    }
  }
  // Living pathogens that an instant medicine spares, per type id.
  nlohmann::json resistant = nlohmann::json::object();
  if (Antigenmind* mind = Finder::Setatgmind()) {
    for (const auto& [index, table] : mind->antigenlists) {
      int n = 0;
      for (const AntigenTable::Entry& entry : table) {
        const Baseantiprt* b = entry.second ? entry.second->getComponent<Baseantiprt>() : nullptr;
        n += b && b->varitiontype == Identifiers::dgrst ? 1 : 0;
      }
      resistant[mind->antigentypelist[static_cast<size_t>(index)]] = n;
    }
  }
  vt::GameObject* camera = vt::Engine::current().findOneWithTag("MainCamera");
  vt::FogOfWar* fog = camera ? camera->getComponent<vt::FogOfWar>() : nullptr;
  return {{"bought", bought},
          {"held", held},
          {"used", used},
          {"active", active},
          {"drug_resistant", resistant},
          {"fog", fog != nullptr && fog->enabled()}};
}
}  // namespace

void HudReport::fill(vt::Engine& engine, nlohmann::json& report) {
  if (Thecelltable* table = Finder::Settctb()) {
    report["money"] = rounded(table->money);
    report["protein"] = rounded(table->protein);
  }
  vt::GameObject* canvas = engine.find("Canvas");
  if (!canvas) return;
  if (const EconomySampler* sampler = canvas->getComponent<EconomySampler>()) {
    report["economy"] = economy(*sampler);
  }
  if (const Medieffect* stack = canvas->getComponent<Medieffect>()) {
    report["medicines"] = medicines(BattleView(engine).medicineBooks(), *stack);
  }
}
