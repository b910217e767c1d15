#include "control/themenus.h"

#include "control/Immunepanelcontroller.h"
#include "control/Thecelltable.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "immune/Cellfactory.h"
#include "immune/Cellgenerator.h"
#include "immune/Cellpropertys.h"
#include "immune/lymphbig.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"

namespace {
void play(const char* id) {
  if (vt::AudioSystem* audio = vt::Engine::current().findService<vt::AudioSystem>()) {
    audio->play(id);
  }
}

Thecelltable* bookOf(const vt::Ref<vt::GameObject>& camp) {
  vt::GameObject* object = camp.get();
  return object ? object->getComponent<Thecelltable>() : Finder::Settctb();
}
}  // namespace

void themenus::start() {
  if (vt::Canvas* root = gameObject().getComponent<vt::Canvas>()) {
    vt::Ref<themenus> self = this;
    root->onPointerClick.connect(*this, [self](vt::GameObject& clicked) {
      if (self) self->handleClick(clicked);
    });
  }
}

void themenus::handleClick(vt::GameObject& clicked) {
  if (Globaldatas::currentwindowtype == "medicines") return;
  cellConditionHandler(clicked);
}

void themenus::cellConditionHandler(vt::GameObject& click) {
  const std::string& button = click.name();
  if (button != "addmore" && button != "less") return;
  vt::GameObject* entry = click.parent();
  vt::GameObject* panel = ipanel.get();
  Immunepanelcontroller* controller =
      panel ? panel->getComponent<Immunepanelcontroller>() : nullptr;
  vt::GameObject* lymph = controller ? controller->currentLymph.get() : nullptr;
  Cellfactory* factory = lymph ? lymph->getComponent<Cellfactory>() : nullptr;
  Thecelltable* book = bookOf(thecell);
  if (!entry || !factory || !book) return;
  const std::string& name = entry->name();
  int index = Cellpropertys::indexOf(name);
  int price = Cellpropertys::priceOf(name);
  if (index < 0 || price < 0) return;
  if (button == "addmore") {
    if (tutorialstep() == 19 && (name != "Bcell" || book->cellcountsdic["Bcell"] == 2)) return;
    if (book->protein - static_cast<float>(price) >= 0.0f) {
      play("uisource");
      book->protein -= static_cast<float>(price);
      book->renderProtein();
      factory->Add(index, 4.0f, 8);
    } else {
      // The protein offer of the rewarded videos hooks in here.
      play("uifailed");
    }
    return;
  }
  if (factory->getInbuildingCellCounts(index) > 0) {
    factory->Decrease(index);
    play("uisource");
    book->protein += static_cast<float>(price);
    book->renderProtein();
  } else {
    play("uifailed");
  }
}

vt::GameObject* themenus::addEntry(const std::string& name, const std::string& mhc) {
  vt::Engine& engine = vt::Engine::current();
  vt::GameObject* content = engine.find(contentpath);
  const vt::Template* tmpl = engine.resources().findTemplate(entrytemplate);
  if (!content) {
    // The panel may be hidden: look the content up from the panel object itself.
    vt::GameObject* panel = ipanel.get();
    content = panel ? panel->findChild("immunecellscrollview/Viewport/Content") : nullptr;
  }
  if (!content || !tmpl) return nullptr;
  vt::GameObject& entry = engine.instantiate(*tmpl, content);
  if (Cellgenerator* generator = entry.getComponent<Cellgenerator>()) {
    generator->propertyInit(name, 0, 0, mhc);
  }
  immunefactorylist.emplace_back(&entry);
  return &entry;
}

void themenus::renderListByinit() {
  if (initcomplete) return;
  initcomplete = true;
  for (const char* name : {"Macrophages", "Naturalkiller", "Dendritic"}) addEntry(name, "");
}

void themenus::dynamiclyInjectList(const std::string& mhc) {
  validationOfRadartc();
  invoke("setRadius371", 0.5f, [this] { setRadius371(); });
  bool bacterium = mhc.find("b_") != std::string::npos;
  auto update = [this](size_t position, const char* name, const std::string& marker) {
    vt::GameObject* entry = immunefactorylist[position].get();
    if (Cellgenerator* generator = entry ? entry->getComponent<Cellgenerator>() : nullptr) {
      generator->updateMhc(name, marker);
    }
  };
  switch (immunefactorylist.size()) {
    case 3:
      addEntry("Bcell", mhc);
      if (!bacterium) addEntry("Tcell", mhc);
      break;
    case 4:
      if (!bacterium) addEntry("Tcell", mhc);
      update(3, "Bcell", mhc);
      break;
    case 5:
      if (!bacterium) update(4, "Tcell", mhc);
      update(3, "Bcell", mhc);
      break;
    default:
      break;
  }
}

void themenus::setRadarScale(float scale) {
  Thecelltable* book = bookOf(thecell);
  if (!book) return;
  for (const auto& ref : book->aliveimcelllist) {
    vt::GameObject* cell = ref.get();
    if (!cell || (cell->name() != "Tcell" && cell->name() != "Bcell")) continue;
    for (vt::GameObject* child : cell->children()) {
      if (child && !child->isDestroyed() && child->name() == "Radar") {
        child->transform().setLocalScale({scale, scale, 1.0f});
      }
    }
  }
}

void themenus::validationOfRadartc() { setRadarScale(0.1f); }
void themenus::setRadius371() { setRadarScale(3.7f); }

bool themenus::immunepanelShown() const {
  vt::GameObject* panel = ipanel.get();
  return panel && panel->activeSelf();
}

void themenus::setImmunepanelVisibility(bool value, vt::GameObject* lymph) {
  vt::GameObject* panel = ipanel.get();
  Immunepanelcontroller* controller =
      panel ? panel->getComponent<Immunepanelcontroller>() : nullptr;
  if (!controller) return;
  if (value) {
    controller->currentLymph = lymph;
    // A battle without hand-placed cells has shown no alive count yet; its panel still needs
    // its first entries.
    renderListByinit();
  }
  controller->setImmunepanelVisibility(value, &gameObject());
}

void themenus::closeGeneratePanel() {
  play("uisource");
  vt::GameObject* panel = ipanel.get();
  Immunepanelcontroller* controller =
      panel ? panel->getComponent<Immunepanelcontroller>() : nullptr;
  if (controller) {
    vt::GameObject* lymph = controller->currentLymph.get();
    if (lymphbig* node = lymph ? lymph->getComponent<lymphbig>() : nullptr) node->inbuild = false;
    controller->currentLymph = nullptr;
  }
  if (panel) panel->setActive(false);
  Globaldatas::currentwindowtype = "close";
  invoke("hidePanel", 0.2f, [this] { hidePanel(); });
}

// The map's gestures come back here too once the camera has them.
void themenus::hidePanel() { Globaldatas::unablecellmove = ""; }
