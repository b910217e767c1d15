/*
 * Turns the JSON report of a run into a few lines for a person to read. The first line is written
 * for every report, while the pathogen, immune and medicine lines depend on their fields being
 * there. Names within a line follow the JSON object's key order, which is alphabetical.
 */
#include "app/RunSummary.h"

#include <cstdio>

namespace {
std::string seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", value);
  return text;
}

// Gives 0 for a missing key, for a value that is no integer and for an `object` that is no JSON
// object, where find returns end().
int number(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}
}  // namespace

std::string RunSummary::text(const nlohmann::json& report) {
  std::string out;
  std::string scene = report.value("scene", std::string());
  std::string outcome = report.value("outcome", std::string("running"));
  double time = report.value("game_time", 0.0);
  // A run can go on after the battle is decided, so the time of the decision replaces the game
  // time where the report has one.
  if (outcome == "victory") time = report.value("victory_time", time);
  if (outcome.rfind("defeat", 0) == 0) time = report.value("defeat_time", time);
  out += scene + ": " + outcome + " at " + seconds(time);
  if (report.value("autoplay", false)) out += " (autoplayed)";
  out += "\n";

  if (const auto pathogens = report.find("pathogens"); pathogens != report.end()) {
    int left = 0;
    std::string kinds;
    for (const auto& [type, alive] : pathogens->items()) {
      // Kinds with none alive are not named: counts of a 3, b 0 and c 2 give "Pathogens left: 5 (a
      // 3, c 2)".
      if (!alive.is_number_integer() || alive.get<int>() == 0) continue;
      left += alive.get<int>();
      kinds += (kinds.empty() ? " (" : ", ") + type + " " + std::to_string(alive.get<int>());
    }
    out += "Pathogens left: " + std::to_string(left) + (kinds.empty() ? "" : kinds + ")") + "\n";
  }
  if (const auto immune = report.find("immune"); immune != report.end() && immune->is_object()) {
    int raised = 0;
    int lost = 0;
    std::string kinds;
    for (const auto& [name, figures] : immune->items()) {
      int r = number(figures, "raised");
      int l = number(figures, "lost");
      raised += r;
      lost += l;
      // Only raised kinds are named, but the losses of the others still count in `lost`.
      if (r > 0) kinds += (kinds.empty() ? " (" : ", ") + name + " " + std::to_string(r);
    }
    out += "Immune cells raised: " + std::to_string(raised) + (kinds.empty() ? "" : kinds + ")") +
           ", lost: " + std::to_string(lost) + "\n";
  }
  if (const auto medicines = report.find("medicines"); medicines != report.end()) {
    std::string used;
    if (const auto table = medicines->find("used"); table != medicines->end()) {
      for (const auto& [id, count] : table->items()) {
        if (!count.is_number_integer() || count.get<int>() == 0) continue;
        used += (used.empty() ? "" : ", ") + id + " x" + std::to_string(count.get<int>());
      }
    }
    out += "Medicines used: " + (used.empty() ? std::string("none") : used) + "\n";
  }
  return out;
}
