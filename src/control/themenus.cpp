#include "control/themenus.h"

#include "control/Immunepanelcontroller.h"
#include "control/Medirow.h"
#include "control/Thecelltable.h"
#include "control/TutorialController.h"
#include "control/TutorialSteps.h"
#include "control/movemap.h"
#include "core/AudioEngineController.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "core/Identifiers.h"
#include "core/Language.h"
#include "core/Medistack.h"
#include "immune/Cellfactory.h"
#include "immune/Cellgenerator.h"
#include "immune/Cellpropertys.h"
#include "immune/lymphbig.h"
#include "pathogens/Antigenmind.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {
Thecelltable* tableOf(const vt::Ref<vt::GameObject>& thecell) {
  vt::GameObject* holder = thecell ? thecell.get() : nullptr;
  Thecelltable* table = holder ? holder->getComponent<Thecelltable>() : nullptr;
  // The Finder's table stands in both when thecell is unset and when it carries no Thecelltable.
  return table ? table : Finder::Settctb();
}

bool inSkirmish() {
  Antigenmind* mind = Finder::Setatgmind();
  // Without an Antigenmind the battle counts as not being a skirmish.
  return mind && mind->gamemode == Identifiers::modeskirmish;
}
}  // namespace

void themenus::play(const char* sound) { AudioEngineController::play(sound); }

void themenus::start() {
  makeUseTranslation();
  InitMediPanel();
  initmanySelectionComp();
  gestures();
  if (vt::Canvas* root = gameObject().getComponent<vt::Canvas>()) {
    // The handler holds a reference and tests it before use, so a click arriving after this
    // component is gone does nothing.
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
  vt::GameObject* content = engine.findOneWithTag(Identifiers::tagmedipanel);
  const vt::Template* row = engine.resources().findTemplate(Identifiers::antibiotic);
  if (content && row) {
    bool skirmish = inSkirmish();
    for (const auto& [name, price] : Globaldatas::medipricedic) {
      // Outside skirmish this medicine gets no row, so rowOf returns null for it.
      if (name == Identifiers::ct && !skirmish) continue;
      vt::GameObject& entry = engine.instantiate(*row, content);
      // The row's name is the medicine id; rowOf and medicineConditionHandler both rely on it to
      // find the medicine.
      entry.setName(name);
      if (Medirow* view = entry.getComponent<Medirow>()) view->renderUI(name, 0);
      medifactorylist.emplace_back(&entry);
    }
  }
  if (mpanel) mpanel->setActive(false);
}

void themenus::handleClick(vt::GameObject& clicked) {
  // The medicine window comes first. After that a set cellclickhandler replaces the normal cell
  // handling completely, rather than running before it.
  if (Globaldatas::currentwindowtype == "medicines") {
    medicineConditionHandler(clicked);
  } else if (cellclickhandler) {
    cellclickhandler(clicked);
  } else {
    cellConditionHandler(clicked);
  }
}

vt::GameObject* themenus::currentClick(vt::GameObject& currentclick,
                                       const std::string& medicinename) {
  // Looks only one level up, so the click must be on the row itself or on a direct child. The
  // result may be null.
  return currentclick.name() == medicinename ? &currentclick : currentclick.parent();
}

Medirow* themenus::rowOf(const std::string& id) const {
  for (const auto& entry : medifactorylist) {
    if (entry && entry->name() == id) return entry->getComponent<Medirow>();
  }
  return nullptr;
}

void themenus::medicineConditionHandler(vt::GameObject& currentclick) {
  // Buttons are direct children of their row: the parent's name gives the medicine and the
  // button's own name gives the action.
  vt::GameObject* entry = currentclick.parent();
  Medirow* row = entry ? entry->getComponent<Medirow>() : nullptr;
  if (!row) return;
  const std::string& button = currentclick.name();
  const std::string& id = entry->name();
  std::optional<float> price = Globaldatas::mediprice(id);
  Thecelltable* table = tableOf(thecell);
  if (button == "addmore") {
    if (!price || !table) return;
    // Spending the last of the money is allowed: with 50 left, a price of 50 passes and a price of
    // 60 is refused and reported as "money".
    if (table->money - *price < 0.0f) {
      play("uifailed");
      if (onshortofmoney) onshortofmoney("money");
      return;
    }
    play("uisource");
    table->money -= *price;
    table->moneyspent += *price;
    table->renderMoney();
    row->dynamicPropertyChange(id, "counts", 1);
  } else if (button == "less") {
    if (!price || !table) return;
    // Checked before the refund, so money comes back only for doses the row still holds.
    if (row->counts(id) <= 0) {
      play("uifailed");
      return;
    }
    play("uisource");
    row->dynamicPropertyChange(id, "counts", -1);
    // Exact reverse of addmore: money and moneyspent both return to their values before the
    // purchase.
    table->money += *price;
    table->moneyspent -= *price;
    table->renderMoney();
  } else if (button == "select") {
    // Selecting changes neither doses nor money. It only marks the row for handleUseButtonClick,
    // so it needs no price or table.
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
      // A medicine is used only if it is both selected and has doses; unselected rows keep theirs
      // for later.
      if (!row->isselect(id)) continue;
      int doses = row->counts(id);
      if (doses <= 0) continue;
      // One AddMedi call per dose. Selected rows with 3 and 2 doses make 5 calls, while the sound
      // below plays once.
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
  Immunepanelcontroller* controller =
      ipanel ? ipanel->getComponent<Immunepanelcontroller>() : nullptr;
  if (controller) {
    vt::GameObject* lymph = controller->currentLymph.get();
    // The lymph node's flag must be cleared before currentLymph is dropped, because that reference
    // is how the node is reached here.
    if (lymphbig* node = lymph ? lymph->getComponent<lymphbig>() : nullptr) node->inbuild = false;
    controller->currentLymph = nullptr;
  }
  if (ipanel) ipanel->setActive(false);
  afterClosing();
}

void themenus::closeMpanel() {
  play("uisource");
  if (mpanel) mpanel->setActive(false);
  afterClosing();
}

void themenus::closeWindows() {
  bool open = (ipanel && ipanel->activeSelf()) || (mpanel && mpanel->activeSelf());
  if (ipanel && ipanel->activeSelf()) {
    Immunepanelcontroller* controller = ipanel->getComponent<Immunepanelcontroller>();
    vt::GameObject* lymph = controller ? controller->currentLymph.get() : nullptr;
    if (lymphbig* node = lymph ? lymph->getComponent<lymphbig>() : nullptr) node->inbuild = false;
    if (controller) controller->currentLymph = nullptr;
    ipanel->setActive(false);
  }
  if (mpanel) mpanel->setActive(false);
  if (adscomp) adscomp->setActive(false);
  if (open) Globaldatas::currentwindowtype = "close";
}

void themenus::afterClosing() {
  // The window type changes at once, so clicks stop going to the medicine handler, while the map
  // stays locked until hidePanel runs. The 0.2 s wait outlasts the 0.1 s between a tap and
  // letCellMove, so an order queued just before closing still meets the lock.
  Globaldatas::currentwindowtype = "close";
  vt::Ref<themenus> self = this;
  invoke("hidePanel", 0.2f, [self] {
    if (self) self->hidePanel();
  });
}

void themenus::hidePanel() {
  // The tutorial hands the map over only from step 9 on.
  TutorialController* tutorial = gameObject().getComponent<TutorialController>();
  if (!tutorial || tutorial->currentstep >= TutorialSteps::kSelectMacrophage) setMapGestures(true);
  Globaldatas::unablecellmove = "";
  if (adscomp) adscomp->setActive(false);
}

void themenus::setMapGestures(bool on) {
  if (movemap* map = gestures()) map->setEnabled(on);
}

void themenus::geneDiepanel(const vt::Template* diepanel, const std::string& dyingtype) {
  // The first call wins: later ones leave the recorded type, time and panel untouched.
  if (hasdiepanels) return;
  dietype = dyingtype;
  hasdiepanels = true;
  dietime = vt::Engine::current().time().time;
  if (diepanel) diepanelobj = &vt::Engine::current().instantiate(*diepanel, &gameObject());
}

std::string themenus::getSceneName() { return vt::Engine::current().scenes().activeName(); }

// ---- The immune cell panel ----

void themenus::cellConditionHandler(vt::GameObject& click) {
  const std::string& button = click.name();
  // Other clicks inside the panel end here before any lookup is made.
  if (button != "addmore" && button != "less") return;
  vt::GameObject* entry = click.parent();
  Immunepanelcontroller* controller =
      ipanel ? ipanel->getComponent<Immunepanelcontroller>() : nullptr;
  vt::GameObject* lymph = controller ? controller->currentLymph.get() : nullptr;
  Cellfactory* factory = lymph ? lymph->getComponent<Cellfactory>() : nullptr;
  vt::GameObject* camp = thecell ? thecell.get() : Finder::findByPath("thecell");
  Thecelltable* book = camp ? camp->getComponent<Thecelltable>() : nullptr;
  // The purchase needs the entry, the factory of the lymph node whose panel is open, and the table
  // that holds the protein.
  if (!entry || !factory || !book) return;
  const std::string& name = entry->name();
  int index = Cellpropertys::indexOf(name);
  int price = Cellpropertys::priceOf(name);
  // A negative index or price means there is nothing to buy under this name, so no protein moves.
  if (index < 0 || price < 0) return;
  if (button == "addmore") {
    // At tutorial step 19 only B cells can be bought, and none once their count is 2. Without a
    // tutorial the step is -1, so this test does not apply.
    if (tutorialstep() == 19 &&
        (name != Identifiers::panelbcell || book->cellcountsdic["Bcell"] == 2))
      return;
    // As with money, a purchase that brings the protein to exactly 0 is allowed.
    if (book->protein - static_cast<float>(price) >= 0.0f) {
      play("uisource");
      book->protein -= static_cast<float>(price);
      book->proteinspent += price;
      book->renderProtein();
      factory->Add(index, 4.0f, 8);
    } else {
      play("uifailed");
      if (onshortofmoney) onshortofmoney("protein");
    }
    return;
  }
  // Refunds cover only cells the factory still counts as being built, which keeps finished cells
  // from being turned back into protein.
  if (factory->getInbuildingCellCounts(index) > 0) {
    factory->Decrease(index);
    play("uisource");
    book->protein += static_cast<float>(price);
    book->proteinspent -= price;
    book->renderProtein();
  } else {
    play("uifailed");
  }
}

vt::GameObject* themenus::addEntry(const std::string& name, const std::string& mhc) {
  vt::Engine& engine = vt::Engine::current();
  const vt::Template* tmpl = engine.resources().findTemplate(entrytemplate);
  // Found from the panel itself: it may be hidden.
  vt::GameObject* content =
      ipanel ? ipanel->findChild("immunecellscrollview/Viewport/Content") : nullptr;
  if (!content || !tmpl) return nullptr;
  vt::GameObject& entry = engine.instantiate(*tmpl, content);
  if (Cellgenerator* generator = entry.getComponent<Cellgenerator>()) {
    generator->propertyInit(name, 0, 0, mhc);
  }
  // Added only once the entry exists. The order of this list matters, because dynamiclyInjectList
  // finds entries by position.
  immunefactorylist.emplace_back(&entry);
  return &entry;
}

void themenus::renderListByinit() {
  if (initcomplete) return;
  // Set before the entries are added, so they are tried only once. When they succeed they take
  // positions 0 to 2, which puts the B cell at 3 and the T cell at 4.
  initcomplete = true;
  for (const char* name : {"Macrophages", "Naturalkiller", "Dendritic"}) addEntry(name, "");
}

void themenus::dynamiclyInjectList(const std::string& mhc) {
  // Radars shrink to 0.1 now and go to 3.7 half a second later, whatever the list below does. Each
  // step covers the cells alive at that moment.
  validationOfRadartc();
  vt::Ref<themenus> self = this;
  invoke("setRadius371", 0.5f, [self] {
    if (self) self->setRadius371();
  });
  // A marker containing "b_" affects only the B cell entry; T cells are neither added nor updated
  // for it.
  bool bacterium = mhc.find("b_") != std::string::npos;
  auto update = [this](size_t position, const char* name, const std::string& marker) {
    // The position is not range-checked here; each case below passes only positions that its list
    // size guarantees.
    vt::GameObject* entry = immunefactorylist[position].get();
    if (Cellgenerator* generator = entry ? entry->getComponent<Cellgenerator>() : nullptr) {
      generator->updateMhc(name, marker);
    }
  };
  // The list size tells which entries exist: 3 is the starting set, 4 adds the B cell, 5 the T
  // cell as well. A first marker with "b_" takes it from 3 to 4; a later one without it updates
  // the B cell and adds the T cell, making 5. Any other size changes nothing.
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
  vt::GameObject* camp = thecell ? thecell.get() : Finder::findByPath("thecell");
  Thecelltable* book = camp ? camp->getComponent<Thecelltable>() : nullptr;
  if (!book) return;
  for (const auto& ref : book->aliveimcelllist) {
    vt::GameObject* cell = ref.get();
    // Only T and B cells are handled, and only their direct children named "Radar". Empty
    // references in the list are skipped.
    if (!cell ||
        (cell->name() != Identifiers::paneltcell && cell->name() != Identifiers::panelbcell))
      continue;
    for (vt::GameObject* child : cell->children()) {
      if (child && !child->isDestroyed() && child->name() == "Radar") {
        child->transform().setLocalScale({scale, scale, 1.0f});
      }
    }
  }
}

void themenus::validationOfRadartc() { setRadarScale(0.1f); }
void themenus::setRadius371() { setRadarScale(3.7f); }

bool themenus::immunepanelShown() const { return ipanel && ipanel->activeSelf(); }

void themenus::setImmunepanelVisibility(bool value, vt::GameObject* lymph) {
  Immunepanelcontroller* controller =
      ipanel ? ipanel->getComponent<Immunepanelcontroller>() : nullptr;
  if (!controller) return;
  if (value) {
    // Set before the panel is shown, because cellConditionHandler finds the factory through it.
    controller->currentLymph = lymph;
    // A battle without hand-placed cells has shown no alive count yet; its panel still needs
    // its first entries.
    renderListByinit();
    setMapGestures(false);
  }
  // Hiding through this call leaves currentLymph and the map gestures as they are;
  // closeGeneratePanel takes care of both.
  controller->setImmunepanelVisibility(value, &gameObject());
}

int themenus::tutorialstep() const {
  const TutorialController* tutorial = gameObject().getComponent<TutorialController>();
  // -1 stands for no tutorial, so a comparison with a real step number fails.
  return tutorial ? tutorial->currentstep : -1;
}
