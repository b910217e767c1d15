#include "content/battle/BattleView.h"

#include <algorithm>
#include <functional>

#include "body/Baseorgancell.h"
#include "content/body/OrganHealth.h"
#include "body/Bodycontroller.h"
#include "body/Bodyhud.h"
#include "control/Thecelltable.h"
#include "control/Medirow.h"
#include "control/TutorialController.h"
#include "control/themenus.h"
#include "control/aiselect.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "core/Identifiers.h"
#include "core/utils.h"
#include "frontend/AdspanelController.h"
#include "immune/Cellpropertys.h"
#include "immune/Dcellspciialfn.h"
#include "immune/Specificcellfunction.h"
#include "medicine/Medieffect.h"
#include "medicine/Medigenerator.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "stage/BattlefieldController.h"
#include "stage/StageConfiguation.h"

namespace {
constexpr const char* kMedicinePanel = "Canvas/Panel/mdcpanel";

vt::GameObject* descendant(vt::GameObject& root, const std::string& name) {
  for (vt::GameObject* child : root.children()) {
    if (!child) continue;
    if (child->name() == name) return child;
    if (vt::GameObject* found = descendant(*child, name)) return found;
  }
  return nullptr;
}

std::optional<vt::Vec2> placeOf(const vt::Ref<vt::GameObject>& object) {
  if (!object || !object->activeInHierarchy()) return std::nullopt;
  vt::Vec3 at = object->transform().position();
  return vt::Vec2{at.x, at.y};
}

template <class T>
vt::Ref<T> componentOf(const vt::Ref<vt::GameObject>& object) {
  return object ? object->getComponent<T>() : nullptr;
}
}  // namespace

std::string_view outcomeName(BattleOutcome outcome) {
  switch (outcome) {
    case BattleOutcome::Victory:
      return "victory";
    case BattleOutcome::Defeat:
      return "defeat";
    case BattleOutcome::Running:
      break;
  }
  return "running";
}

BattleView::BattleView(vt::Engine& engine)
    : engine_(&engine),
      antigen_(engine.find("antigen")),
      canvas_(engine.find("Canvas")),
      camp_(engine.find("thecell")) {
  mind_ = componentOf<Antigenmind>(antigen_);
  stage_ = componentOf<StageConfiguation>(antigen_);
  body_ = componentOf<Bodycontroller>(canvas_);
  tutorial_ = componentOf<TutorialController>(canvas_);
  book_ = Finder::Settctb();
}

bool BattleView::battle() const { return antigen_ && camp_ && canvas_; }

vt::GameObject* BattleView::noticePanel() const {
  return stage_ ? stage_->stagenotice_panel.get() : nullptr;
}

bool BattleView::won() const { return mind_ && mind_->haswin; }

bool BattleView::defeated() const {
  const Bodyhud* hud = canvas_ ? canvas_->getComponent<Bodyhud>() : nullptr;
  return hud && hud->hasdefeated();
}

vt::GameObject* BattleView::offerPanel() const {
  if (!canvas_) return nullptr;
  std::function<vt::GameObject*(vt::GameObject&)> search = [&](vt::GameObject& at) {
    for (vt::GameObject* child : at.children()) {
      if (!child || !child->activeInHierarchy()) continue;
      if (child->getComponent<AdspanelController>()) return child;
      if (vt::GameObject* found = search(*child)) return found;
    }
    return static_cast<vt::GameObject*>(nullptr);
  };
  return search(*canvas_);
}

std::string BattleView::announcedEnemy() const {
  if (!antigen_) return {};
  if (stage_) return stage_->sceneindex;
  if (const BattlefieldController* skirmish = antigen_->getComponent<BattlefieldController>()) {
    size_t index = static_cast<size_t>(skirmish->getFinalantiindex());
    if (index < utils::antigentypelist.size()) return utils::antigentypelist[index];
  }
  return {};
}

EnemyClass BattleView::enemyClassOf(std::string_view typeId) {
  if (typeId.empty()) return EnemyClass::Unknown;
  switch (typeId.front()) {
    case 'b':
      return EnemyClass::Bacteria;
    case 'v':
      return EnemyClass::Virus;
    case 'o':
      return EnemyClass::Cancer;
    default:
      return EnemyClass::Unknown;
  }
}

float BattleView::money() const { return book_ ? book_->money : 0.0f; }
float BattleView::protein() const { return book_ ? book_->protein : 0.0f; }
float BattleView::temperature() const { return body_ ? body_->temperatures : 36.5f; }
float BattleView::heartbeat() const { return body_ ? body_->heartbeat : 60.0f; }

std::vector<BattleView::Pathogen> BattleView::pathogens() const {
  std::vector<Pathogen> out;
  for (vt::GameObject* object : engine_->findWithTag("virus")) {
    const Baseantiprt* pathogen = object->getComponent<Baseantiprt>();
    if (!pathogen) continue;
    vt::Vec3 at = object->transform().position();
    out.push_back({{at.x, at.y}, pathogen->antigentype, object->getComponent<vt::SpriteRenderer>()});
  }
  return out;
}

std::vector<BattleView::Cell> BattleView::cells() const {
  std::vector<Cell> out;
  if (!book_) return out;
  for (const auto& ref : book_->aliveimcelllist) {
    vt::GameObject* cell = ref.get();
    if (!cell || !cell->activeInHierarchy()) continue;
    const Specificcellfunction* behaviour = cell->getComponent<Specificcellfunction>();
    if (!behaviour) continue;
    const Dcellspciialfn* dendritic = cell->getComponent<Dcellspciialfn>();
    vt::Vec3 at = cell->transform().position();
    out.push_back({cell->instanceId(), {at.x, at.y}, behaviour->type,
                   dendritic && !dendritic->mhc.empty()});
  }
  return out;
}

std::vector<BattleView::Organ> BattleView::organs() const {
  std::vector<Organ> out;
  auto add = [&](const std::string& key, std::vector<std::string_view> tags) {
    Organ organ{key, {}};
    for (std::string_view tag : tags) {
      for (vt::GameObject* object : engine_->findWithTag(tag)) {
        const Baseorgancell* cell = object->getComponent<Baseorgancell>();
        if (!cell) continue;
        vt::Vec3 at = object->transform().position();
        organ.cells.push_back({{at.x, at.y}, !cell->iskilled});
      }
    }
    if (!organ.cells.empty()) out.push_back(std::move(organ));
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

std::optional<vt::Vec2> BattleView::lymphNode() const {
  vt::GameObject* node = engine_->find("lymph");
  if (!node) return std::nullopt;
  vt::Vec3 at = node->transform().position();
  return vt::Vec2{at.x, at.y};
}

std::optional<BattleView::MedicineRow> BattleView::medicineRow(const std::string& id) const {
  vt::GameObject* panel = engine_->find(kMedicinePanel);
  vt::GameObject* row = panel ? descendant(*panel, id) : nullptr;
  if (!row) return std::nullopt;
  const Medigenerator* generator = row->getComponent<Medigenerator>();
  return MedicineRow{row->path(), generator ? generator->counts(id) : 0,
                     generator && generator->isselect(id)};
}

std::string BattleView::immuneEntry(const std::string& name) {
  return std::string(themenus::contentpath) + "/" + name;
}

std::optional<float> BattleView::medicinePrice(const std::string& id) {
  return Globaldatas::mediprice(id);
}

std::optional<float> BattleView::cellPrice(const std::string& name) {
  int32_t price = Cellpropertys::priceOf(name);
  if (price < 0) return std::nullopt;
  return static_cast<float>(price);
}

std::optional<BattleView::Gauges> BattleView::gauges() const {
  if (!mind_) return std::nullopt;
  Gauges out;
  out.pathogens = mind_->livingcounts();
  for (const OrganHealth::Organ& organ : OrganHealth::read()) {
    out.worstHealth = std::min(out.worstHealth, static_cast<float>(organ.health));
  }
  return out;
}

BattleView::MedicineBooks BattleView::medicineBooks() const {
  MedicineBooks out;
  const Medieffect* stack = canvas_ ? canvas_->getComponent<Medieffect>() : nullptr;
  const themenus* menus = canvas_ ? canvas_->getComponent<themenus>() : nullptr;
  for (std::string_view id : Identifiers::medicines) {
    std::string name(id);
    Medirow* row = menus ? menus->rowOf(name) : nullptr;
    int held = row ? row->counts(name) : 0;
    int used = 0;
    if (stack) {
      auto taken = stack->usedcounts.find(name);
      if (taken != stack->usedcounts.end()) used = taken->second;
    }
    out.held[name] = held;
    out.used[name] = used;
    out.bought[name] = held + used;
  }
  return out;
}

std::optional<BattleView::Tutorial> BattleView::tutorial() const {
  if (!tutorial_ || tutorial_->finished) return std::nullopt;
  Tutorial out;
  out.step = tutorial_->getCurrentStep();
  out.macrophage = placeOf(tutorial_->firstmacph);
  out.pathogen = placeOf(tutorial_->firstanti);
  out.dendritic = placeOf(tutorial_->firstdentri);
  const aiselect* selection =
      tutorial_->firstdentri ? tutorial_->firstdentri->getComponent<aiselect>() : nullptr;
  out.dendriticSelected = selection && selection->selected;
  out.lymph = placeOf(tutorial_->lymph);
  out.ring = placeOf(tutorial_->circlemark);
  if (tutorial_->nextimg) out.next = tutorial_->nextimg->path();
  if (tutorial_->multis) out.multiSelect = tutorial_->multis->path();
  return out;
}
