#include "app/autoplay/AutoplayEyes.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "content/battle/BattleView.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/FogOfWar.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kImmunePanel = "Canvas/Panel/immunecellpanel";
constexpr const char* kMedicinePanel = "Canvas/Panel/mdcpanel";
// Pixels kept clear along the screen's edges, where a finger would miss.
constexpr float kEdge = 10.0f;

// The number printed after `label` in any text under `root` (a panel's price), if one is.
std::optional<float> printedAfter(vt::GameObject& root, std::string_view label) {
  if (const vt::Text* text = root.getComponent<vt::Text>()) {
    size_t at = text->text.find(label);
    if (at != std::string::npos) {
      const char* begin = text->text.c_str() + at + label.size();
      char* end = nullptr;
      float value = std::strtof(begin, &end);
      if (end != begin) return value;
    }
  }
  for (vt::GameObject* child : root.children()) {
    if (!child) continue;
    if (std::optional<float> found = printedAfter(*child, label)) return found;
  }
  return std::nullopt;
}

bool shown(vt::Engine& engine, const char* path) {
  vt::GameObject* object = engine.find(path);
  return object && object->activeInHierarchy();
}
}  // namespace

vt::GameObject* AutoplayEyes::canvas() const { return engine_.find("Canvas"); }

bool AutoplayEyes::inBattle() const { return view_.battle() && vt::Camera::main(); }

bool AutoplayEyes::noticeOpen() const {
  vt::GameObject* panel = view_.noticePanel();
  if (!panel || !panel->activeInHierarchy()) return false;
  vt::Animator* opening = panel->getComponent<vt::Animator>();
  return !opening || opening->normalizedTime() >= 1.0f;
}

bool AutoplayEyes::noticeUp() const {
  vt::GameObject* panel = view_.noticePanel();
  return panel && panel->activeInHierarchy();
}

std::optional<std::string> AutoplayEyes::noticeClose() const {
  vt::GameObject* panel = view_.noticePanel();
  vt::GameObject* close = panel ? panel->findChild("close") : nullptr;
  if (!close) return std::nullopt;
  return close->path();
}

bool AutoplayEyes::battleOver() const { return view_.won() || view_.defeated(); }

std::optional<std::string> AutoplayEyes::offerCancel() const {
  vt::GameObject* offer = view_.offerPanel();
  vt::GameObject* cancel = offer ? offer->findChild("card/cancel") : nullptr;
  if (!cancel) return std::nullopt;
  return cancel->path();
}

bool AutoplayEyes::immunePanelOpen() const { return shown(engine_, kImmunePanel); }
bool AutoplayEyes::medicinePanelOpen() const { return shown(engine_, kMedicinePanel); }
bool AutoplayEyes::pausePanelOpen() const { return shown(engine_, "Canvas/settingpanel"); }

std::string AutoplayEyes::announcedEnemy() const { return view_.announcedEnemy(); }
float AutoplayEyes::money() const { return view_.money(); }
float AutoplayEyes::protein() const { return view_.protein(); }
float AutoplayEyes::temperature() const { return view_.temperature(); }
float AutoplayEyes::heartbeat() const { return view_.heartbeat(); }

vt::Vec2 AutoplayEyes::screen() const {
  vt::Renderer& renderer = engine_.service<vt::Renderer>();
  return {static_cast<float>(renderer.screenWidth()), static_cast<float>(renderer.screenHeight())};
}

// Screen y grows upwards, so a bar's `y` is its lower edge and the lowest bar sets the top. On a
// 540 x 960 screen the top starts at 950; a bar with its lower edge at 880 brings it to 870, and
// the area is 520 wide and 860 high from (10, 10). The height is held at 0 if the bars reach the
// bottom.
vt::Rect AutoplayEyes::mapArea() const {
  vt::Vec2 size = screen();
  float top = size.y - kEdge;
  // The money bar and the symptom line sit over the top of the map.
  for (const char* path : {"Canvas/Panel/state", "Canvas/noticebox", "Canvas/setting"}) {
    vt::GameObject* bar = engine_.find(path);
    if (!bar || !bar->activeInHierarchy()) continue;
    if (std::optional<vt::Rect> rect = vt::RectTransform::screenRect(*bar)) {
      top = std::min(top, rect->y - kEdge);
    }
  }
  return {kEdge, kEdge, size.x - 2.0f * kEdge, std::max(0.0f, top - kEdge)};
}

vt::Vec2 AutoplayEyes::toScreen(vt::Vec2 world) const {
  vt::Camera* camera = vt::Camera::main();
  if (!camera) return {};
  vt::Vec3 at = camera->worldToScreen({world.x, world.y, 0.0f});
  return {at.x, at.y};
}

vt::Vec2 AutoplayEyes::cameraPosition() const {
  vt::Camera* camera = vt::Camera::main();
  if (!camera) return {};
  vt::Vec3 at = camera->transform().position();
  return {at.x, at.y};
}

float AutoplayEyes::cameraSize() const {
  vt::Camera* camera = vt::Camera::main();
  return camera ? camera->orthographicSize : 1.0f;
}

std::vector<AutoplayEyes::Pathogen> AutoplayEyes::visiblePathogens() const {
  std::vector<Pathogen> out;
  vt::Camera* camera = vt::Camera::main();
  if (!camera) return out;
  const vt::FogOfWar* fog = camera->gameObject().getComponent<vt::FogOfWar>();
  bool fogOn = fog && fog->isActiveAndEnabled();
  vt::Rect area = mapArea();
  for (const BattleView::Pathogen& pathogen : view_.pathogens()) {
    if (!area.contains(toScreen(pathogen.world))) continue;
    if (fogOn && !fog->revealed(pathogen.world)) continue;
    if (screenOnly_) {
      const vt::SpriteRenderer* picture = pathogen.picture;
      if (!picture || !picture->visible || picture->color.a <= 0.0f) continue;
    }
    out.push_back({pathogen.world, pathogen.type});
  }
  return out;
}

std::vector<AutoplayEyes::Cell> AutoplayEyes::cells() const {
  std::vector<Cell> out;
  vt::Rect area = mapArea();
  for (const BattleView::Cell& cell : view_.cells()) {
    out.push_back({cell.id, cell.world, cell.type, cell.carrier, area.contains(toScreen(cell.world))});
  }
  return out;
}

std::vector<AutoplayEyes::Organ> AutoplayEyes::organs() const {
  std::vector<Organ> out;
  vt::Rect area = mapArea();
  for (const BattleView::Organ& field : view_.organs()) {
    Organ organ{field.key, {}, 1.0f};
    int alive = 0;
    int shown = 0;
    int shownAlive = 0;
    for (const BattleView::OrganCell& cell : field.cells) {
      organ.centre = organ.centre + cell.world;
      alive += cell.alive;
      if (area.contains(toScreen(cell.world))) {
        ++shown;
        shownAlive += cell.alive;
      }
    }
    float total = static_cast<float>(field.cells.size());
    organ.centre = organ.centre * (1.0f / total);
    organ.health = static_cast<float>(alive) / total;
    organ.onScreen = static_cast<float>(shown) / total;
    if (shown > 0) organ.shownHealth = static_cast<float>(shownAlive) / static_cast<float>(shown);
    out.push_back(organ);
  }
  return out;
}

std::optional<vt::Vec2> AutoplayEyes::lymphNode() const { return view_.lymphNode(); }

// Gives the centre of the element in screen pixels if a press there would reach it. None if it is
// missing, inactive, without a screen rectangle, centred off the screen or covered by something
// else.
std::optional<vt::Vec2> AutoplayEyes::pressable(std::string_view path) const {
  vt::GameObject* object = engine_.find(path);
  if (!object || !object->activeInHierarchy()) return std::nullopt;
  vt::EventSystem* events = engine_.findService<vt::EventSystem>();
  std::optional<vt::Rect> rect = vt::RectTransform::screenRect(*object);
  if (!events || !rect) return std::nullopt;
  vt::Vec2 centre = rect->center();
  vt::Vec2 size = screen();
  if (centre.x < 0.0f || centre.y < 0.0f || centre.x > size.x || centre.y > size.y) {
    return std::nullopt;
  }
  // What a press there reaches must be the element itself or a part of it.
  for (vt::GameObject* hit = events->raycast(centre); hit; hit = hit->parent()) {
    if (hit == object) return centre;
  }
  return std::nullopt;
}

std::optional<std::pair<vt::Vec2, vt::Vec2>> AutoplayEyes::selectionCorners() const {
  return selectionCorners(mapArea());
}

// Finds two opposite corners for a selection drag that both start clear of the interface; none if
// either corner cannot be found.
std::optional<std::pair<vt::Vec2, vt::Vec2>> AutoplayEyes::selectionCorners(
    const vt::Rect& area) const {
  // Steps inwards along the diagonal, trying 12 points 6 pixels apart, up to 66 pixels in. From
  // (10, 10) with something covering the map up to 25, it refuses 10, 16 and 22 and returns (28,
  // 28).
  auto corner = [&](vt::Vec2 start, vt::Vec2 step) -> std::optional<vt::Vec2> {
    for (int i = 0; i < 12; ++i) {
      vt::Vec2 p = start + step * static_cast<float>(i);
      if (onMap(p)) return p;
    }
    return std::nullopt;
  };
  std::optional<vt::Vec2> low = corner(area.min(), {6.0f, 6.0f});
  std::optional<vt::Vec2> high = corner(area.max(), {-6.0f, -6.0f});
  if (!low || !high) return std::nullopt;
  return std::make_pair(*low, *high);
}

// A point is on the map when it is on the screen and the ray meets no interface element. Without
// an event system nothing can be in the way, so the answer is true, whereas pressable then gives
// none.
bool AutoplayEyes::onMap(vt::Vec2 at) const {
  vt::EventSystem* events = engine_.findService<vt::EventSystem>();
  vt::Vec2 size = screen();
  if (at.x < 0.0f || at.y < 0.0f || at.x > size.x || at.y > size.y) return false;
  return !events || !events->raycast(at);
}

int AutoplayEyes::medicineCount(const std::string& id) const {
  std::optional<BattleView::MedicineRow> row = view_.medicineRow(id);
  return row ? row->count : 0;
}

std::optional<std::string> AutoplayEyes::medicineRow(const std::string& id) const {
  std::optional<BattleView::MedicineRow> row = view_.medicineRow(id);
  if (!row) return std::nullopt;
  return row->path;
}

bool AutoplayEyes::medicineMarked(const std::string& id) const {
  std::optional<BattleView::MedicineRow> row = view_.medicineRow(id);
  return row && row->marked;
}

bool AutoplayEyes::panelOffers(const std::string& name) const {
  vt::GameObject* entry = engine_.find(BattleView::immuneEntry(name));
  return entry != nullptr;
}

std::optional<float> AutoplayEyes::shownMedicinePrice(const std::string& id) const {
  if (!medicinePanelOpen()) return std::nullopt;
  std::optional<BattleView::MedicineRow> row = view_.medicineRow(id);
  vt::GameObject* shown = row ? engine_.find(row->path) : nullptr;
  return shown ? printedAfter(*shown, "|$:") : std::nullopt;
}

std::optional<float> AutoplayEyes::shownCellPrice(const std::string& name) const {
  if (!immunePanelOpen()) return std::nullopt;
  vt::GameObject* entry = engine_.find(BattleView::immuneEntry(name));
  return entry ? printedAfter(*entry, "|cost:") : std::nullopt;
}

std::string AutoplayEyes::symptomLine() const {
  vt::GameObject* line = engine_.find("Canvas/noticebox/text");
  const vt::Text* text = line && line->activeInHierarchy() ? line->getComponent<vt::Text>() : nullptr;
  return text ? text->text : std::string();
}
