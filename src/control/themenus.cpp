#include "control/themenus.h"

#include "control/Medirow.h"
#include "control/Thecelltable.h"
#include "control/TutorialController.h"
#include "control/movemap.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "core/Language.h"
#include "core/Medistack.h"
#include "pathogens/Antigenmind.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {
Thecelltable* tableOf(const vt::Ref<vt::GameObject>& thecell) {
  vt::GameObject* holder = thecell ? thecell.get() : nullptr;
  Thecelltable* table = holder ? holder->getComponent<Thecelltable>() : nullptr;
  return table ? table : Finder::Settctb();
}

bool inSkirmish() {
  Antigenmind* mind = Finder::Setatgmind();
  return mind && mind->gamemode == "skirmish";
}
}  // namespace

void themenus::play(const char* sound) {
  vt::Engine::current().service<vt::AudioSystem>().play(sound);
}

void themenus::start() {
  makeUseTranslation();
  InitMediPanel();
  initmanySelectionComp();
  gestures();
  if (vt::Canvas* root = gameObject().getComponent<vt::Canvas>()) {
    vt::Ref<themenus> self = this;
    root->onPointerClick.connect(*this, [self](vt::GameObject& clicked) {
      if (self) self->handleClick(clicked);
    });
  }
}

void themenus::makeUseTranslation() {
  vt::GameObject* button = gameObject().findChild("Panel/mdcpanel/Button");
  vt::Text* label = button ? button->getComponentInChildren<vt::Text>(true) : nullptr;
  if (label) label->text = Language::getTextTranslate("use");
}

void themenus::InitMediPanel() {
  vt::Engine& engine = vt::Engine::current();
  vt::GameObject* content = engine.findOneWithTag("medipanel");
  const vt::Template* row = engine.resources().findTemplate("Antibiotic");
  if (content && row) {
    bool skirmish = inSkirmish();
    for (const auto& [name, price] : Globaldatas::medipricedic) {
      if (name == "CT" && !skirmish) continue;
      vt::GameObject& entry = engine.instantiate(*row, content);
      entry.setName(name);
      if (Medirow* view = entry.getComponent<Medirow>()) view->renderUI(name, 0);
      medifactorylist.emplace_back(&entry);
    }
  }
  if (mpanel) mpanel->setActive(false);
}

void themenus::handleClick(vt::GameObject& clicked) {
  if (Globaldatas::currentwindowtype == "medicines") {
    medicineConditionHandler(clicked);
  } else if (cellclickhandler) {
    cellclickhandler(clicked);
  }
}

vt::GameObject* themenus::currentClick(vt::GameObject& currentclick,
                                       const std::string& medicinename) {
  return currentclick.name() == medicinename ? &currentclick : currentclick.parent();
}

Medirow* themenus::rowOf(const std::string& id) const {
  for (const auto& entry : medifactorylist) {
    if (entry && entry->name() == id) return entry->getComponent<Medirow>();
  }
  return nullptr;
}

void themenus::medicineConditionHandler(vt::GameObject& currentclick) {
  vt::GameObject* entry = currentclick.parent();
  Medirow* row = entry ? entry->getComponent<Medirow>() : nullptr;
  if (!row) return;
  const std::string& button = currentclick.name();
  const std::string& id = entry->name();
  std::optional<float> price = Globaldatas::mediprice(id);
  Thecelltable* table = tableOf(thecell);
  if (button == "addmore") {
    if (!price || !table) return;
    if (table->money - *price < 0.0f) {
      play("uifailed");
      if (onshortofmoney) onshortofmoney("money");
      return;
    }
    play("uisource");
    table->money -= *price;
    table->renderMoney();
    row->dynamicPropertyChange(id, "counts", 1);
  } else if (button == "less") {
    if (!price || !table) return;
    if (row->counts(id) <= 0) {
      play("uifailed");
      return;
    }
    play("uisource");
    row->dynamicPropertyChange(id, "counts", -1);
    table->money += *price;
    table->renderMoney();
  } else if (button == "select") {
    row->dynamicPropertyChange(id, "isselect", !row->isselect(id));
    play("uisource");
  }
}

void themenus::handleUseButtonClick() {
  Medistack* stack = gameObject().getComponent<Medistack>();
  int added = 0;
  for (const auto& entry : medifactorylist) {
    Medirow* row = entry ? entry->getComponent<Medirow>() : nullptr;
    if (!row) continue;
    for (const auto& [id, price] : Globaldatas::medipricedic) {
      if (!row->isselect(id)) continue;
      int doses = row->counts(id);
      if (doses <= 0) continue;
      for (int i = 0; i < doses && stack; ++i) stack->AddMedi(id);
      added += stack ? doses : 0;
      row->dynamicPropertyChange(id, "counts", -doses);
    }
  }
  if (added > 0) play("medieffect");
  if (stack) stack->startWork();
}

void themenus::closeGeneratePanel() {
  play("uisource");
  if (ipanel) ipanel->setActive(false);
  afterClosing();
}

void themenus::closeMpanel() {
  play("uisource");
  if (mpanel) mpanel->setActive(false);
  afterClosing();
}

void themenus::afterClosing() {
  Globaldatas::currentwindowtype = "close";
  vt::Ref<themenus> self = this;
  invoke("hidePanel", 0.2f, [self] {
    if (self) self->hidePanel();
  });
}

void themenus::hidePanel() {
  // The tutorial hands the map over only from step 9 on.
  TutorialController* tutorial = gameObject().getComponent<TutorialController>();
  if (!tutorial || tutorial->currentstep > 8) setMapGestures(true);
  Globaldatas::unablecellmove = "";
  if (adscomp) adscomp->setActive(false);
}

void themenus::setMapGestures(bool on) {
  if (movemap* map = gestures()) map->setEnabled(on);
}

void themenus::geneDiepanel(const vt::Template* diepanel, const std::string& dyingtype) {
  if (hasdiepanels) return;
  dietype = dyingtype;
  hasdiepanels = true;
  dietime = vt::Engine::current().time().time;
  if (diepanel) diepanelobj = &vt::Engine::current().instantiate(*diepanel, &gameObject());
}

std::string themenus::getSceneName() { return vt::Engine::current().scenes().activeName(); }
