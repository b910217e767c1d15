#include "app/autoplay/AutoplayArmy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "app/autoplay/AutoplayCamera.h"
#include "app/autoplay/AutoplayTargets.h"
#include "app/autoplay/AutoplayTurn.h"

namespace {
// Seconds between two trips of marker carriers to the lymph node.
constexpr double kCarrierPause = 6.0;
// Map units from the node within which a carrier is home (it fades into the node by itself).
constexpr float kHome = 1.0f;
// Pixels a tap keeps from the player's own cells (a tap near one selects it).
constexpr float kCellClearance = 34.0f;
// Rings (pixels) and directions tried around the target for the tap point.
constexpr std::array<float, 3> kTapRings{0.0f, 20.0f, 40.0f};
constexpr int kTapDirections = 8;
// Cells on screen from which the army fights as two squads.
constexpr size_t kSquadSize = 8;
// Frames between the multi-select button and the rectangle, and between it and the tap: the
// HUD's mode switch and the selection take a frame or two each.
constexpr int kAfterButton = 8;
constexpr int kAfterRectangle = 4;

constexpr const char* kMultiSelect = "Canvas/Panel/multiselection";
}  // namespace

bool AutoplayArmy::sendCarriersHome(const AutoplayTurn& turn) {
  if (turn.now - lastCarrier_ < kCarrierPause) return false;
  AutoplayEyes& eyes = turn.eyes;
  std::optional<vt::Vec2> node = eyes.lymphNode();
  if (!node) return false;
  vt::Vec2 home = eyes.toScreen(*node);
  if (!turn.onOpenMap(home)) return false;
  for (const AutoplayEyes::Cell& cell : turn.cells()) {
    if (!cell.carrier || !cell.onScreen) continue;
    if ((cell.world - *node).length() < kHome) continue;
    vt::Vec2 at = eyes.toScreen(cell.world);
    if (!eyes.onMap(at)) continue;
    lastCarrier_ = turn.now;
    turn.hands.tap(at, "carrier");
    turn.hands.tap(home, "lymph home");
    return true;
  }
  return false;
}

bool AutoplayArmy::order(const AutoplayTurn& turn, AutoplayTargets& targets,
                         const AutoplayOrgans& organs, AutoplayCamera& camera) {
  if (turn.now - lastOrder_ < turn.skill.orderPause) return false;
  std::vector<AutoplayEyes::Cell> cells = turn.cells();
  std::vector<float> columns;
  vt::Vec2 sum{};
  int count = 0;
  for (const AutoplayEyes::Cell& cell : cells) {
    if (cell.carrier) continue;
    if (cell.onScreen) columns.push_back(turn.eyes.toScreen(cell.world).x);
    sum = sum + cell.world;
    ++count;
  }
  if (columns.empty()) {
    // The army is out of view: bring it back on screen.
    if (count > 0 && camera.panTowards(turn, sum * (1.0f / static_cast<float>(count)))) {
      return true;
    }
    lastOrder_ = turn.now;
    return false;
  }
  std::optional<Squad> squad = nextSquad(turn, cells, std::move(columns));
  if (!squad) {
    lastOrder_ = turn.now;
    return false;
  }
  std::optional<vt::Vec2> target =
      targets.choose(turn, organs, squad->centre, squad->other, squad->side);
  if (!target) return false;
  if (camera.panTowards(turn, (*target + squad->centre) * 0.5f)) return true;
  lastOrder_ = turn.now;
  std::optional<vt::Vec2> at = tapPoint(turn, *target, cells);
  // The army already stands on the target.
  if (!at) return false;
  return give(turn, *squad, *target, *at);
}

std::optional<AutoplayArmy::Squad> AutoplayArmy::nextSquad(
    const AutoplayTurn& turn, const std::vector<AutoplayEyes::Cell>& cells,
    std::vector<float> columns) {
  // A large army fights as two squads, the cells left and right of its middle column, ordered
  // in turn; each picks its own target.
  vt::Rect area = turn.eyes.mapArea();
  std::sort(columns.begin(), columns.end());
  bool split = columns.size() >= kSquadSize;
  float middle = columns[columns.size() / 2];
  if (split) squad_ = 1 - squad_;
  auto member = [&](const AutoplayEyes::Cell& cell, int side) {
    if (cell.carrier || !cell.onScreen) return false;
    if (!split) return true;
    float x = turn.eyes.toScreen(cell.world).x;
    return side == 0 ? x < middle : x >= middle;
  };
  auto centroid = [&](int side) -> std::optional<vt::Vec2> {
    vt::Vec2 sum{};
    int count = 0;
    for (const AutoplayEyes::Cell& cell : cells) {
      if (!member(cell, side)) continue;
      sum = sum + cell.world;
      ++count;
    }
    if (count == 0) return std::nullopt;
    return sum * (1.0f / static_cast<float>(count));
  };
  Squad squad;
  squad.side = split ? squad_ : 0;
  std::optional<vt::Vec2> centre = centroid(squad.side);
  if (!centre) return std::nullopt;
  squad.centre = *centre;
  squad.within = area;
  if (split) {
    squad.other = centroid(1 - squad.side);
    // The rectangle's edge runs a pixel left of the middle column, whose cells are the right
    // squad's.
    float edge = middle - 1.0f;
    squad.within = squad.side == 0
                       ? vt::Rect{area.x, area.y, edge - area.x, area.height}
                       : vt::Rect{edge, area.y, area.x + area.width - edge, area.height};
  }
  for (const AutoplayEyes::Cell& cell : cells) {
    if (member(cell, squad.side)) squad.members.push_back(cell.id);
  }
  return squad;
}

std::optional<vt::Vec2> AutoplayArmy::tapPoint(const AutoplayTurn& turn, vt::Vec2 target,
                                               const std::vector<AutoplayEyes::Cell>& cells) const {
  AutoplayEyes& eyes = turn.eyes;
  vt::Rect area = eyes.mapArea();
  vt::Vec2 aim = eyes.toScreen(target);
  std::optional<vt::Vec2> node = eyes.lymphNode();
  constexpr float kStep = 2.0f * std::numbers::pi_v<float> / static_cast<float>(kTapDirections);
  for (float radius : kTapRings) {
    for (int k = 0; k < (radius == 0.0f ? 1 : kTapDirections); ++k) {
      float angle = static_cast<float>(k) * kStep;
      vt::Vec2 p{aim.x + radius * std::cos(angle), aim.y + radius * std::sin(angle)};
      if (!area.contains(p) || !eyes.onMap(p)) continue;
      if (node && (eyes.toScreen(*node) - p).length() < AutoplayCamera::kNodeClearance) continue;
      bool nearCell = std::any_of(cells.begin(), cells.end(), [&](const AutoplayEyes::Cell& c) {
        return (eyes.toScreen(c.world) - p).length() < kCellClearance;
      });
      if (!nearCell) return p;
    }
  }
  return std::nullopt;
}

bool AutoplayArmy::give(const AutoplayTurn& turn, const Squad& squad, vt::Vec2 target,
                        vt::Vec2 at) {
  std::optional<std::pair<vt::Vec2, vt::Vec2>> corners = turn.eyes.selectionCorners(squad.within);
  if (!corners) return false;
  if (!turn.tapElement(kMultiSelect, "multi-select")) return false;
  turn.hands.wait(kAfterButton);
  turn.hands.twoFingers(corners->first, corners->second, "select all");
  turn.hands.wait(kAfterRectangle);
  turn.hands.tap(at, "order");
  if (turn.skill.screenOnly) turn.memory.sent(squad.members, target);
  // Marker carriers caught by the rectangle go home again right after.
  lastCarrier_ = -100.0;
  return true;
}
