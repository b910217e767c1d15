#include "content/summary/TimelineReport.h"

#include <cmath>

#include "content/summary/BattleTimeline.h"
#include "platform/core/Engine.h"

namespace TimelineReport {
namespace {
// To three decimals: 1.23456 becomes 1.235.
double rounded(double v) { return std::round(v * 1000.0) / 1000.0; }

nlohmann::json sampleJson(const BattleTimeline::Sample& s) {
  // Created as an object explicitly, so a sample without organs gives {} instead of null. The JSON
  // object sorts its keys, so the organ order of the sample is not kept.
  nlohmann::json organs = nlohmann::json::object();
  for (const auto& [key, health] : s.organs) organs[key] = health;
  // The health values go in as they are, because the timeline already holds them to 0.001.
  return {{"t", rounded(s.t)},
          {"pathogens", s.pathogens},
          {"immune", s.immune},
          {"organs", organs},
          {"lowest_health", s.lowesthealth},
          {"temperature", rounded(s.temperature)},
          {"heartbeat", rounded(s.heartbeat)},
          {"money", rounded(s.money)},
          {"protein", rounded(s.protein)}};
}

nlohmann::json eventJson(const BattleTimeline::Event& e) {
  using Kind = BattleTimeline::Kind;
  nlohmann::json out{{"t", rounded(e.t)}, {"event", std::string(BattleTimeline::kindName(e.kind))}};
  if (e.kind == Kind::MedicineUsed) {
    out["id"] = e.detail;
    out["doses"] = e.count;
  } else if (e.kind == Kind::MarkerLearnt) {
    out["marker"] = e.detail;
  } else {
    out["organ"] = e.detail;
    out["cause"] = e.cause;
  }
  return out;
}

nlohmann::json totalsJson(const BattleTimeline::Totals& t) {
  return {{"time", rounded(t.time)},
          {"outcome", std::string(outcomeName(t.outcome))},
          {"pathogens_born", t.pathogensborn},
          {"pathogens_killed", t.pathogenskilled},
          {"immune_raised", t.immuneraised},
          {"immune_lost", t.immunelost},
          {"medicines_bought", t.medicinesbought},
          {"medicines_used", t.medicinesused},
          {"money_earned", rounded(t.moneyearned)},
          {"money_spent", rounded(t.moneyspent)},
          {"protein_earned", rounded(t.proteinearned)},
          {"protein_spent", rounded(t.proteinspent)}};
}
}  // namespace

void fill(vt::Engine& engine, nlohmann::json& report) {
  const BattleTimeline* timeline = engine.findService<BattleTimeline>();
  // Outside a battle the report is left untouched: the three fields are absent, not empty.
  if (!timeline || !timeline->recording()) return;
  nlohmann::json samples = nlohmann::json::array();
  for (const BattleTimeline::Sample& s : timeline->samples()) samples.push_back(sampleJson(s));
  nlohmann::json events = nlohmann::json::array();
  for (const BattleTimeline::Event& e : timeline->events()) events.push_back(eventJson(e));
  report["timeline"] = samples;
  report["timeline_events"] = events;
  report["totals"] = totalsJson(timeline->totals());
}

}  // namespace TimelineReport
