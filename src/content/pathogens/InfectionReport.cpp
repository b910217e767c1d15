/*
 * Counts, organ by organ, the registered cells that hold a virus and writes the counts into the
 * report; without a registry the report is left untouched.
 */
#include "content/pathogens/InfectionReport.h"

#include <string>

#include "body/ChannelController.h"
#include "core/Finder.h"
#include "core/Identifiers.h"
#include "pathogens/VriusGenerality.h"

void InfectionReport::fill(nlohmann::json& report) {
  vt::GameObject* channel = Finder::findByPath("Channel");
  ChannelController* registry = channel ? channel->getComponent<ChannelController>() : nullptr;
  if (!registry) return;
  nlohmann::json infected = nlohmann::json::object();
  for (std::string_view key : Identifiers::organkeys) {
    const ChannelController::CellList* cells = registry->celltypediction(key);
    int n = 0;
    if (cells) {
      for (const vt::Ref<vt::GameObject>& cell : *cells) {
        // An empty reference is skipped before it is dereferenced, and an organ without a list
        // still reports 0.
        n += cell && VriusGenerality::holdsVirus(*cell) ? 1 : 0;
      }
    }
    infected[std::string(key)] = n;
  }
  report["infected_cells"] = infected;
}
