#include "app/autoplay/AutoplayEyes.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "body/Bodycontroller.h"
#include "body/Baseorgancell.h"
#include "body/Bodyhud.h"
#include "control/Thecelltable.h"
#include "core/Finder.h"
#include "core/Identifiers.h"
#include "core/utils.h"
#include "frontend/AdspanelController.h"
#include "immune/Dcellspciialfn.h"
#include "immune/Specificcellfunction.h"
#include "medicine/Medigenerator.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/FogOfWar.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/BattlefieldController.h"
#include "stage/StageConfiguation.h"

namespace {
constexpr const char* kImmunePanel = "Canvas/Panel/immunecellpanel";
constexpr const char* kMedicinePanel = "Canvas/Panel/mdcpanel";
constexpr const char* kEntries =
    "Canvas/Panel/immunecellpanel/immunecellscrollview/Viewport/Content/";
// Pixels kept clear along the screen's edges, where a finger would miss.
constexpr float kEdge = 10.0f;

vt::GameObject* descendant(vt::GameObject& root, const std::string& name) {
  for (vt::GameObject* child : root.children()) {
    if (!child) continue;
    if (child->name() == name) return child;
    if (vt::GameObject* found = descendant(*child, name)) return found;
  }
  return nullptr;
}

const Medigenerator* rowOf(vt::Engine& engine, const std::string& id) {
  vt::GameObject* panel = engine.find(kMedicinePanel);
  vt::GameObject* row = panel ? descendant(*panel, id) : nullptr;
  return row ? row->getComponent<Medigenerator>() : nullptr;
}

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

bool AutoplayEyes::inBattle() const {
  return engine_.find("antigen") && engine_.find("thecell") && canvas() && vt::Camera::main();
}

bool AutoplayEyes::noticeOpen() const {
  vt::GameObject* antigen = engine_.find("antigen");
  StageConfiguation* stage = antigen ? antigen->getComponent<StageConfiguation>() : nullptr;
  vt::GameObject* panel = stage ? stage->stagenotice_panel.get() : nullptr;
  if (!panel || !panel->activeInHierarchy()) return false;
  vt::Animator* opening = panel->getComponent<vt::Animator>();
  return !opening || opening->normalizedTime() >= 1.0f;
}

bool AutoplayEyes::noticeUp() const {
  vt::GameObject* antigen = engine_.find("antigen");
  StageConfiguation* stage = antigen ? antigen->getComponent<StageConfiguation>() : nullptr;
  vt::GameObject* panel = stage ? stage->stagenotice_panel.get() : nullptr;
  return panel && panel->activeInHierarchy();
}

std::optional<std::string> AutoplayEyes::noticeClose() const {
  vt::GameObject* antigen = engine_.find("antigen");
  StageConfiguation* stage = antigen ? antigen->getComponent<StageConfiguation>() : nullptr;
  vt::GameObject* panel = stage ? stage->stagenotice_panel.get() : nullptr;
  vt::GameObject* close = panel ? panel->findChild("close") : nullptr;
  if (!close) return std::nullopt;
  return close->path();
}

bool AutoplayEyes::battleOver() const {
  vt::GameObject* antigen = engine_.find("antigen");
  Antigenmind* mind = antigen ? antigen->getComponent<Antigenmind>() : nullptr;
  if (mind && mind->haswin) return true;
  vt::GameObject* ui = canvas();
  const Bodyhud* hud = ui ? ui->getComponent<Bodyhud>() : nullptr;
  return hud && hud->hasdefeated();
}

std::optional<std::string> AutoplayEyes::offerCancel() const {
  vt::GameObject* ui = canvas();
  if (!ui) return std::nullopt;
  std::function<std::optional<std::string>(vt::GameObject&)> search =
      [&](vt::GameObject& at) -> std::optional<std::string> {
    for (vt::GameObject* child : at.children()) {
      if (!child || !child->activeInHierarchy()) continue;
      if (child->getComponent<AdspanelController>()) {
        if (vt::GameObject* cancel = child->findChild("card/cancel")) return cancel->path();
      }
      if (auto found = search(*child)) return found;
    }
    return std::nullopt;
  };
  return search(*ui);
}

bool AutoplayEyes::immunePanelOpen() const { return shown(engine_, kImmunePanel); }
bool AutoplayEyes::medicinePanelOpen() const { return shown(engine_, kMedicinePanel); }
bool AutoplayEyes::pausePanelOpen() const { return shown(engine_, "Canvas/settingpanel"); }

std::string AutoplayEyes::announcedEnemy() const {
  vt::GameObject* antigen = engine_.find("antigen");
  if (!antigen) return {};
  if (const StageConfiguation* stage = antigen->getComponent<StageConfiguation>()) {
    return stage->sceneindex;
  }
  if (const BattlefieldController* skirmish = antigen->getComponent<BattlefieldController>()) {
    size_t index = static_cast<size_t>(skirmish->getFinalantiindex());
    if (index < utils::antigentypelist.size()) return utils::antigentypelist[index];
  }
  return {};
}

float AutoplayEyes::money() const {
  Thecelltable* book = Finder::Settctb();
  return book ? book->money : 0.0f;
}

float AutoplayEyes::protein() const {
  Thecelltable* book = Finder::Settctb();
  return book ? book->protein : 0.0f;
}

float AutoplayEyes::temperature() const {
  vt::GameObject* ui = canvas();
  const Bodycontroller* body = ui ? ui->getComponent<Bodycontroller>() : nullptr;
  return body ? body->temperatures : 36.5f;
}

float AutoplayEyes::heartbeat() const {
  vt::GameObject* ui = canvas();
  const Bodycontroller* body = ui ? ui->getComponent<Bodycontroller>() : nullptr;
  return body ? body->heartbeat : 60.0f;
}

vt::Vec2 AutoplayEyes::screen() const {
  vt::Renderer& renderer = engine_.service<vt::Renderer>();
  return {static_cast<float>(renderer.screenWidth()), static_cast<float>(renderer.screenHeight())};
}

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

vt::Vec2 AutoplayEyes::toWorld(vt::Vec2 screen) const {
  vt::Camera* camera = vt::Camera::main();
  if (!camera) return {};
  vt::Vec3 at = camera->screenToWorld({screen.x, screen.y, 10.0f});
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
  for (vt::GameObject* object : engine_.findWithTag("virus")) {
    const Baseantiprt* pathogen = object->getComponent<Baseantiprt>();
    if (!pathogen) continue;
    vt::Vec3 at = object->transform().position();
    vt::Vec2 world{at.x, at.y};
    if (!area.contains(toScreen(world))) continue;
    if (fogOn && !fog->revealed(world)) continue;
    if (screenOnly_) {
      const vt::SpriteRenderer* picture = object->getComponent<vt::SpriteRenderer>();
      if (!picture || !picture->visible || picture->color.a <= 0.0f) continue;
    }
    out.push_back({world, pathogen->antigentype});
  }
  return out;
}

std::vector<AutoplayEyes::Cell> AutoplayEyes::cells() const {
  std::vector<Cell> out;
  Thecelltable* book = Finder::Settctb();
  if (!book) return out;
  vt::Rect area = mapArea();
  for (const auto& ref : book->aliveimcelllist) {
    vt::GameObject* cell = ref.get();
    if (!cell || !cell->activeInHierarchy()) continue;
    const Specificcellfunction* behaviour = cell->getComponent<Specificcellfunction>();
    if (!behaviour) continue;
    const Dcellspciialfn* dendritic = cell->getComponent<Dcellspciialfn>();
    vt::Vec3 at = cell->transform().position();
    Cell seen;
    seen.id = cell->instanceId();
    seen.world = {at.x, at.y};
    seen.type = behaviour->type;
    seen.carrier = dendritic && !dendritic->mhc.empty();
    seen.onScreen = area.contains(toScreen(seen.world));
    out.push_back(seen);
  }
  return out;
}

std::vector<AutoplayEyes::Organ> AutoplayEyes::organs() const {
  std::vector<Organ> out;
  vt::Rect area = mapArea();
  auto add = [&](const std::string& name, std::vector<std::string_view> tags) {
    Organ organ{name, {}, 1.0f};
    int total = 0;
    int alive = 0;
    int shown = 0;
    int shownAlive = 0;
    for (std::string_view tag : tags) {
      for (vt::GameObject* object : engine_.findWithTag(tag)) {
        const Baseorgancell* cell = object->getComponent<Baseorgancell>();
        if (!cell) continue;
        vt::Vec3 at = object->transform().position();
        organ.centre = organ.centre + vt::Vec2{at.x, at.y};
        ++total;
        alive += !cell->iskilled;
        if (area.contains(toScreen({at.x, at.y}))) {
          ++shown;
          shownAlive += !cell->iskilled;
        }
      }
    }
    if (total == 0) return;
    organ.centre = organ.centre * (1.0f / static_cast<float>(total));
    organ.health = static_cast<float>(alive) / static_cast<float>(total);
    organ.onScreen = static_cast<float>(shown) / static_cast<float>(total);
    if (shown > 0) organ.shownHealth = static_cast<float>(shownAlive) / static_cast<float>(shown);
    out.push_back(organ);
  };
  add("lungs", {Identifiers::taglung});
  add("heart", {Identifiers::tagheart});
  add("stomach", {Identifiers::tagstomach});
  add("liver", {Identifiers::tagliver});
  add("kidneys", {Identifiers::tagkidney});
  add("intestine", {Identifiers::tagintestine});
  add("brain", {Identifiers::braintags.begin(), Identifiers::braintags.end()});
  return out;
}

std::optional<vt::Vec2> AutoplayEyes::lymphNode() const {
  vt::GameObject* node = engine_.find("lymph");
  if (!node) return std::nullopt;
  vt::Vec3 at = node->transform().position();
  return vt::Vec2{at.x, at.y};
}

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

std::optional<std::pair<vt::Vec2, vt::Vec2>> AutoplayEyes::selectionCorners(
    const vt::Rect& area) const {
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

bool AutoplayEyes::onMap(vt::Vec2 at) const {
  vt::EventSystem* events = engine_.findService<vt::EventSystem>();
  vt::Vec2 size = screen();
  if (at.x < 0.0f || at.y < 0.0f || at.x > size.x || at.y > size.y) return false;
  return !events || !events->raycast(at);
}

int AutoplayEyes::medicineCount(const std::string& id) const {
  const Medigenerator* row = rowOf(engine_, id);
  return row ? row->counts(id) : 0;
}

std::optional<std::string> AutoplayEyes::medicineRow(const std::string& id) const {
  vt::GameObject* panel = engine_.find(kMedicinePanel);
  vt::GameObject* row = panel ? descendant(*panel, id) : nullptr;
  if (!row) return std::nullopt;
  return row->path();
}

bool AutoplayEyes::medicineMarked(const std::string& id) const {
  const Medigenerator* row = rowOf(engine_, id);
  return row && row->isselect(id);
}

bool AutoplayEyes::panelOffers(const std::string& name) const {
  vt::GameObject* entry = engine_.find(std::string(kEntries) + name);
  return entry != nullptr;
}

std::optional<float> AutoplayEyes::shownMedicinePrice(const std::string& id) const {
  if (!medicinePanelOpen()) return std::nullopt;
  vt::GameObject* panel = engine_.find(kMedicinePanel);
  vt::GameObject* row = panel ? descendant(*panel, id) : nullptr;
  return row ? printedAfter(*row, "|$:") : std::nullopt;
}

std::optional<float> AutoplayEyes::shownCellPrice(const std::string& name) const {
  if (!immunePanelOpen()) return std::nullopt;
  vt::GameObject* entry = engine_.find(std::string(kEntries) + name);
  return entry ? printedAfter(*entry, "|cost:") : std::nullopt;
}

std::string AutoplayEyes::symptomLine() const {
  vt::GameObject* line = engine_.find("Canvas/noticebox/text");
  const vt::Text* text = line && line->activeInHierarchy() ? line->getComponent<vt::Text>() : nullptr;
  return text ? text->text : std::string();
}
