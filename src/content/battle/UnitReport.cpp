/*
 * Writes two independent sections into the report: one entry for each cell still held by the
 * scene's Thecelltable, and the view of the main camera. A section whose source is missing is left
 * out entirely, so a reader has to test for the key first.
 */
#include "content/battle/UnitReport.h"

#include <cmath>
#include <string>

#include "control/Thecelltable.h"
#include "control/aiselect.h"
#include "core/Finder.h"
#include "immune/Specificcellfunction.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace {
// Four decimals: the camera bounds are given to the ten-thousandth.
double rounded(double v) { return std::round(v * 10000.0) / 10000.0; }

// A cell without a Specificcellfunction, or whose type the table doesn't list, falls back to its
// object name, so an entry still gets a name.
std::string panelName(const Thecelltable& table, const vt::GameObject& cell) {
  const Specificcellfunction* function = cell.getComponent<Specificcellfunction>();
  if (!function) return cell.name();
  auto name = table.specific2cgnrtr.find(function->type);
  return name == table.specific2cgnrtr.end() ? cell.name() : name->second;
}
}  // namespace

void UnitReport::fill(vt::Engine& engine, nlohmann::json& report) {
  // With a table but no cells the report gets an empty array; without a table it gets no `units`
  // key.
  if (Thecelltable* table = Finder::Settctb()) {
    nlohmann::json units = nlohmann::json::array();
    for (const vt::Ref<vt::GameObject>& ref : table->aliveimcelllist) {
      const vt::GameObject* cell = ref.get();
      if (!cell) continue;
      // A cell without an aiselect counts as not selected.
      const aiselect* select = cell->getComponent<aiselect>();
      vt::Vec3 at = cell->transform().position();
      units.push_back({{"panel", panelName(*table, *cell)},
                       {"x", rounded(at.x)},
                       {"y", rounded(at.y)},
                       {"selected", select && select->selected}});
    }
    report["units"] = units;
  }
  if (vt::Camera* view = vt::Camera::main()) {
    vt::Renderer& screen = engine.service<vt::Renderer>();
    vt::Vec3 at = view->transform().position();
    report["camera"] = {{"x", rounded(at.x)},
                        {"y", rounded(at.y)},
                        {"size", rounded(view->orthographicSize)},
                        {"screen", {screen.screenWidth(), screen.screenHeight()}}};
  }
}
