#include "content/battle/BattleScenes.h"

#include <string>

#include "content/battle/BattleInterface.h"
#include "content/battle/BattleMap.h"
#include "content/battle/BattleSprites.h"
#include "content/battle/MapControls.h"
#include "content/battle/StageBalance.h"
#include "content/body/BodyBuilder.h"
#include "content/body/OrganLabels.h"
#include "content/body/OrganOutlines.h"
#include "content/body/VitalsHud.h"
#include "content/hud/BattleHud.h"
#include "content/hud/MapHud.h"
#include "content/hud/PinchHint.h"
#include "content/hud/TutorialHud.h"
#include "content/immune/ImmuneBattle.h"
#include "content/immune/ImmuneDemo.h"
#include "content/menus/OfferPanel.h"
#include "control/Thecelltable.h"
#include "control/TutorialController.h"
#include "core/AudioEngineController.h"
#include "core/BagController.h"
#include "immune/immunecellprefabs.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/CancerRunner.h"
#include "pathogens/Commando.h"
#include "pathogens/virusRunner.h"
#include "platform/core/Engine.h"
#include "platform/path/PathSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "stage/BattlefieldController.h"
#include "stage/StageConfiguation.h"

namespace {

// Picks the extras in buildBattle: Tutorial adds the tutorial HUD and one placed pathogen,
// Campaign a StageConfiguation with its notice panel, Skirmish a BagController and a
// BattlefieldController.
enum class Battle { Tutorial, Campaign, Skirmish };

// Side of a path grid cell, in map units.
constexpr float kPathCell = 0.25f;
// Side of a physics broadphase cell, in map units.
constexpr float kPhysicsCell = 0.5f;

void buildCamera(std::string_view scene) {
  vt::GameObject& camera = vt::Engine::current().createObject("Main Camera");
  camera.setTag("MainCamera");
  StageBalance::View opening = StageBalance::openingView(scene);
  camera.transform().setPosition({opening.centre.x, opening.centre.y, BattleScenes::kCameraStart.z});
  vt::Camera& view = camera.addComponent<vt::Camera>();
  view.orthographicSize = opening.size;
  view.background = vt::Color::hex(0x3A0A14);
}

// The vessels behind the body and the body's outline, both covering the map.
void buildMap() {
  vt::Engine& engine = vt::Engine::current();
  vt::GameObject& map = engine.createObject("map");
  vt::Vec3 centre{(BattleMap::minx + BattleMap::maxx) * 0.5f,
                  (BattleMap::miny + BattleMap::maxy) * 0.5f, 1.0f};
  // Vessels get order -20 and the body -19, so the translucent body is drawn over the vessels, and
  // both stay below the pathogens at order 5.
  int order = -20;
  for (const char* path : {BattleSprites::kVessels, BattleSprites::kBody}) {
    // This compares pointers, not text; it holds because the list is made of these same two
    // constants.
    vt::GameObject& layer =
        engine.createObject(path == BattleSprites::kBody ? "body" : "vessels", &map);
    layer.transform().setPosition(centre);
    layer.addComponent<vt::SpriteRenderer>(path).sortingOrder = order++;
  }
}

void buildBattle(Battle kind, std::string_view sceneindex) {
  vt::Engine& engine = vt::Engine::current();
  vt::ResourceRegistry& resources = engine.resources();
  // The agents walk the body outline; the path system forgets it when the scene goes.
  engine.service<vt::PathSystem>().setGrid(vt::PathGrid({BattleMap::minx, BattleMap::miny},
                                                        {BattleMap::maxx, BattleMap::maxy},
                                                        kPathCell, BattleMap::isWalkable));
  engine.service<vt::PhysicsWorld>().setGridBounds(
      {BattleMap::minx, BattleMap::miny}, {BattleMap::maxx, BattleMap::maxy}, kPhysicsCell);
  BattleSprites::ensurePainted(engine);
  AudioEngineController::addToScene();
  if (kind == Battle::Skirmish) {
    // The bag the skirmish setup screen filled; this copy gives way to it when it exists.
    engine.createObject("CloudBag").addComponent<BagController>();
  }
  buildCamera(engine.scene().name());
  buildMap();
  vt::GameObject& organs = BodyBuilder::buildOrgans();
  BodyBuilder::buildChannel(organs);
  OrganOutlines::build();
  engine.createObject("thecell").addComponent<Thecelltable>();
  engine.createObject("Prefabcontainer").addComponent<immunecellprefabs>();
  vt::GameObject& canvas = BattleInterface::buildCanvas();
  BodyBuilder::buildBands(organs);
  MapControls::build(*engine.find("Main Camera"), canvas);
  MapHud::build(canvas);
  BattleHud::build(canvas);
  VitalsHud::build(canvas, organs);
  OfferPanel::addBattleOffer(canvas);
  PinchHint::build(canvas);
  if (kind == Battle::Tutorial) TutorialHud::build(canvas);
  ImmuneBattle::build(engine, canvas, engine.scene().name());
  if (kind == Battle::Tutorial) TutorialHud::placeUnits(canvas, engine.find("lymph"));
  OrganLabels::build();

  vt::GameObject& antigen = engine.createObject("antigen");
  Antigenmind& mind = antigen.addComponent<Antigenmind>();
  mind.gamemode = kind == Battle::Campaign   ? "campaign"
                  : kind == Battle::Skirmish ? "skirmish"
                                             : "tutorial";
  mind.kesaprefab = resources.findTemplate("kesa");
  mind.hivprefab = resources.findTemplate("hiv");
  mind.yiganprefab = resources.findTemplate("vyigan");
  mind.kuangquanprefab = resources.findTemplate("kuangquan");
  mind.liuganprefab = resources.findTemplate("liugan");
  mind.lianqiuprefab = resources.findTemplate("lianqiu");
  mind.putaoprefab = resources.findTemplate("putao");
  mind.shuyiprefab = resources.findTemplate("shuyi");
  mind.youmenprefab = resources.findTemplate("youmen");
  mind.cancerprefab = resources.findTemplate("cancer");
  mind.groupprefab = resources.findTemplate("group");
  mind.win = canvas.findChild("win");
  BodyBuilder::wireCommander(organs, mind);
  antigen.addComponent<Commando>();
  antigen.addComponent<virusRunner>();
  antigen.addComponent<CancerRunner>();

  if (kind == Battle::Campaign) {
    StageConfiguation& stage = antigen.addComponent<StageConfiguation>();
    stage.sceneindex = std::string(sceneindex);
    std::string noticekey = stage.noticekey();
    std::string titlekey =
        noticekey.ends_with("notice") ? noticekey.substr(0, noticekey.size() - 6) : std::string();
    // What to do first against the stage's kind of pathogen (its id starts b_, v_ or o_).
    std::string_view advice = sceneindex.starts_with("b_")   ? "advice_bacteria"
                              : sceneindex.starts_with("v_") ? "advice_virus"
                                                             : "advice_cancer";
    vt::GameObject& notice =
        BattleInterface::buildStageNotice(canvas, titlekey, sceneindex, advice);
    stage.stagenotice_panel = &notice;
    stage.text = notice.findChild("text")->getComponent<vt::Text>();
    vt::Ref<StageConfiguation> handler = &stage;
    notice.findChild("close")->getComponent<vt::Button>()->onClick.connect(stage, [handler] {
      if (handler) handler->handleClickOfClose();
    });
  } else if (kind == Battle::Skirmish) {
    antigen.addComponent<BattlefieldController>();
  } else if (const vt::Template* first = resources.findTemplate("putao")) {
    vt::GameObject& pathogen = engine.instantiate(*first, &antigen);
    pathogen.transform().setPosition(
        {BattleScenes::kTutorialPathogenX, BattleScenes::kTutorialPathogenY, 0.0f});
    if (TutorialController* guide = canvas.getComponent<TutorialController>()) {
      guide->firstanti = &pathogen;
    }
    TutorialHud::placeBand(antigen);
  }
}

}  // namespace

void BattleScenes::registerWith(vt::Engine& engine) {
  // The array position is the stage number and an empty id marks the tutorial: n = 0 gives
  // "Stage0" with "" and Battle::Tutorial, n = 5 gives "Stage5" with "v_yigan" and
  // Battle::Campaign.
  for (size_t n = 0; n < kStageAntigen.size(); ++n) {
    std::string name = "Stage" + std::to_string(n);
    std::string_view sceneindex = kStageAntigen[n];
    // The view is captured by value and points at a string literal, so it is still valid when the
    // scene loads long after this loop; a reference to a loop variable would not be.
    engine.scenes().registerScene(name, [sceneindex](vt::Scene&) {
      buildBattle(sceneindex.empty() ? Battle::Tutorial : Battle::Campaign, sceneindex);
    });
  }
  // The demo is a campaign battle with the antigen of stage 1, "b_lianqiu"; the colony is added
  // last, onto the finished scene.
  engine.scenes().registerScene(ImmuneDemo::kName, [](vt::Scene&) {
    buildBattle(Battle::Campaign, kStageAntigen[1]);
    ImmuneDemo::addColony(vt::Engine::current());
  });
  engine.scenes().registerScene("Battlefield",
                                [](vt::Scene&) { buildBattle(Battle::Skirmish, ""); });
}
