#pragma once

#include <string>
#include <vector>

#include "body/Baseorgancell.h"
#include "content/pathogens/BacteriaSprites.h"
#include "content/battle/BattleContent.h"
#include "content/battle/BattleTemplates.h"
#include "content/body/BodyBuilder.h"
#include "control/Thecelltable.h"
#include "core/Identifiers.h"
#include "core/utils.h"
#include "pathogens/AntigenTable.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "pathogens/CancerRunner.h"
#include "pathogens/Commando.h"
#include "pathogens/GroupController.h"
#include "pathogens/virusRunner.h"
#include "platform/core/Engine.h"
#include "support/BattleFixture.h"

// A battle without a set-up: the body and its registry, the immune cell camp and the commander
// with its six groups, but no root pathogen and no orders until a test lets the timers run.
// Pathogens come from the battle's templates.
class PathogenFixture : public BattleFixture {
 protected:
  void build(const std::string& mode = "campaign") {
    BattleTemplates::registerWith(engine);
    BacteriaSprites::paint(engine);
    engine.scenes().registerScene("Stage1", [mode](vt::Scene&) {
      vt::Engine& e = vt::Engine::current();
      BodyBuilder::buildChannel(BodyBuilder::buildOrgans());
      e.createObject("thecell").addComponent<Thecelltable>();
      vt::GameObject& antigen = e.createObject("antigen");
      Antigenmind& commander = antigen.addComponent<Antigenmind>();
      commander.gamemode = mode;
      commander.groupprefab = e.resources().findTemplate("group");
      antigen.addComponent<Commando>();
      antigen.addComponent<virusRunner>();
      antigen.addComponent<CancerRunner>();
    });
    engine.loadSceneNow("Stage1");
    frames(1);
  }

  Antigenmind& mind() { return *engine.find("antigen")->getComponent<Antigenmind>(); }
  GroupController& group(int k) {
    return *mind().grouplistmgr[static_cast<size_t>(k)]->getComponent<GroupController>();
  }
  Baseorgancell& cell(const std::string& path) {
    return *engine.find("organs/" + path)->getComponent<Baseorgancell>();
  }

  // A pathogen of template `path` at `at`, started (and so registered) unless told otherwise.
  vt::GameObject& spawn(const std::string& path, vt::Vec3 at, bool started = true) {
    vt::GameObject& object = *engine.instantiate(path, engine.find("antigen"));
    object.transform().setPosition(at);
    if (started) frames(1);
    return object;
  }
  static Baseantiprt& base(vt::GameObject& object) { return *object.getComponent<Baseantiprt>(); }

  // Fills the alive table of a type index with `n` entries that stand for other pathogens.
  void setAlive(int index, int n) {
    mind().antigenlists[index] = AntigenTable{};
    for (int i = 0; i < n; ++i) mind().antigenlists[index].add(1'000'000 + i, {});
  }
  // Places the battle's kindling points far from the organs, or where a test wants them.
  static void kindling(std::vector<vt::Vec3> points) {
    utils::kindlingpoints();
    utils::kindlingplist = std::move(points);
  }
};
