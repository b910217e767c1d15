#include "content/immune/ImmuneBattle.h"

#include <cmath>
#include <string>

#include "content/battle/StageBalance.h"
#include "content/immune/ImmunePanel.h"
#include "content/immune/ImmuneSprites.h"
#include "content/immune/ImmuneTemplates.h"
#include "control/Thecelltable.h"
#include "control/themenus.h"
#include "core/Finder.h"
#include "core/Identifiers.h"
#include "immune/Cellfactory.h"
#include "immune/Cellpropertys.h"
#include "immune/immunecellprefabs.h"
#include "immune/lymphbig.h"
#include "platform/core/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/FogRevealer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"

namespace ImmuneBattle {
namespace {
// The node's tap area, in map units: a little larger than its picture's body.
constexpr float kLymphTapRadius = 0.75f;
constexpr int kLymphOrder = 2;
// The lymph node sees around itself as an immune cell does (their radius is 3).
constexpr float kLymphSight = 3.0f;

// Keeps three decimals, so 1.23456 becomes 1.235 and the report stays short.
double rounded(double v) { return std::round(v * 1000.0) / 1000.0; }

// Copies the lookups as they come: a name that is not registered leaves null in its field. The
// names must match those used at registration.
void fillContainer(vt::Engine& engine, immunecellprefabs& prefabs) {
  vt::ResourceRegistry& r = engine.resources();
  prefabs.Mprefab = r.findTemplate("immune/Macrophages");
  prefabs.Nprefab = r.findTemplate("immune/Naturalkiller");
  prefabs.Dprefab = r.findTemplate("immune/Dendritic");
  prefabs.Tprefab = r.findTemplate("immune/Tcell");
  prefabs.Bprefab = r.findTemplate("immune/Bcell");
  prefabs.Mbulletpfb = r.findTemplate("immune/Mbullet");
  prefabs.dcellbulletpfb = r.findTemplate("immune/dcellbullet");
  prefabs.nkillbulletpfb = r.findTemplate("immune/nkillbullet");
  prefabs.bcellbulletpfb = r.findTemplate("immune/bcellbullet");
  prefabs.tcellbulletpfb = r.findTemplate("immune/tcellbullet");
}
}  // namespace

float startingProtein(std::string_view scene) { return StageBalance::startOf(scene).protein; }

void registerWith(vt::Engine& engine) { ImmuneTemplates::registerWith(engine); }

void build(vt::Engine& engine, vt::GameObject& canvas, std::string_view scene) {
  // Painted with the first battle, so that starting the game does not wait for it.
  if (!engine.resources().find<vt::Sprite>(ImmuneSprites::kLymph)) {
    ImmuneSprites::paint(engine, &ImmuneTemplates::radarRadius);
  }
  vt::GameObject* container = engine.find("Prefabcontainer");
  if (immunecellprefabs* prefabs =
          container ? container->getComponent<immunecellprefabs>() : nullptr) {
    fillContainer(engine, *prefabs);
  }
  vt::GameObject* camp = engine.find("thecell");
  Thecelltable* book = camp ? camp->getComponent<Thecelltable>() : nullptr;

  vt::GameObject& panel = ImmunePanel::build(canvas);
  themenus* existing = canvas.getComponent<themenus>();
  themenus& hud = existing ? *existing : canvas.addComponent<themenus>();
  hud.ipanel = &panel;
  hud.thecell = camp;
  vt::Ref<themenus> hudref = &hud;
  if (vt::GameObject* close = panel.findChild("close")) {
    close->getComponent<vt::Button>()->onClick.connect(hud, [hudref] {
      if (hudref) hudref->closeGeneratePanel();
    });
  }

  vt::GameObject& node = engine.createObject("lymph");
  node.setTag(std::string(Identifiers::taglymph));
  vt::Vec2 place = StageBalance::lymphNode(scene);
  node.transform().setPosition({place.x, place.y, 0.0f});
  node.addComponent<vt::CircleCollider2D>(kLymphTapRadius).isTrigger = true;
  node.addComponent<vt::SpriteRenderer>(ImmuneSprites::kLymph).sortingOrder = kLymphOrder;
  node.addComponent<vt::FogRevealer>().radius = kLymphSight;
  Cellfactory& factory = node.addComponent<Cellfactory>();
  factory.canvas = &canvas;
  lymphbig& lymph = node.addComponent<lymphbig>();
  lymph.lymphname = "lymph";
  lymph.immunepanelobj = &panel;
  lymph.canvas = &canvas;
  lymph.immunecellcamp = camp;

  if (book) {
    // Money is the HUD's (medicines); protein buys cells and is set here for each scene.
    book->protein = startingProtein(scene);
    book->renderProtein();
    book->canvas = &canvas;
    book->lymph = &node;
  }
}

void report(vt::Engine& engine, nlohmann::json& out) {
  // The defeat panel hides the cells' camp; its book still holds the battle's figures.
  vt::GameObject* camp = engine.find("thecell");
  Thecelltable* book = camp ? camp->getComponent<Thecelltable>() : Finder::Settctb();
  // Without a book neither `immune` nor `lymph_nodes` is written.
  if (!book) return;
  std::vector<lymphbig*> nodes;
  for (vt::GameObject* object : engine.findWithTag(Identifiers::taglymph)) {
    if (lymphbig* node = object->getComponent<lymphbig>()) nodes.push_back(node);
  }
  nlohmann::json immune = nlohmann::json::object();
  // Goes through the table of known types, not the book's entries, so a type that was never raised
  // still appears, with zeros.
  for (const auto& [name, index] : Cellpropertys::celltype2idx) {
    int queued = 0;
    for (lymphbig* node : nodes) {
      if (Cellfactory* factory = node->gameObject().getComponent<Cellfactory>()) {
        // Summed over the nodes: 2 waiting at one and 1 at another are reported as 3.
        queued += factory->getInbuildingCellCounts(index);
      }
    }
    // A type the book has no entry for counts as 0, and looking it up adds nothing to the book.
    auto count = [](const std::map<std::string, int>& table, const std::string& key) {
      auto it = table.find(key);
      return it == table.end() ? 0 : it->second;
    };
    immune[name] = {{"alive", count(book->cellcountsdic, name)},
                    {"queued", queued},
                    {"raised", count(book->raisedcounts, name)},
                    {"lost", count(book->lostcounts, name)}};
  }
  out["immune"] = immune;
  nlohmann::json lymphs = nlohmann::json::array();
  vt::Camera* camera = vt::Camera::main();
  for (lymphbig* node : nodes) {
    vt::Vec3 at = node->transform().position();
    nlohmann::json entry{{"name", node->lymphname}, {"world", {rounded(at.x), rounded(at.y)}}};
    // `screen` is present only while there is a main camera; `world` is written in either case.
    if (camera) {
      vt::Vec3 screen = camera->worldToScreen(at);
      entry["screen"] = {rounded(screen.x), rounded(screen.y)};
    }
    lymphs.push_back(entry);
  }
  out["lymph_nodes"] = lymphs;
}

}  // namespace ImmuneBattle
