#include "control/aiselect.h"

#include "control/DotController.h"
#include "control/Thecelltable.h"
#include "control/Toucher.h"
#include "control/TutorialController.h"
#include "core/AudioEngineController.h"
#include "core/Finder.h"
#include "core/utils.h"
#include "immune/Specificcellfunction.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/path/PathAgent.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// Squared reach of the tutorial's aimed orders (0.3 map units).
constexpr float kTutorialReach2 = 0.09f;
// The z of every move order's destination.
constexpr float kOrderZ = -10.0f;
}  // namespace

void aiselect::setSelectValue(bool value, const std::string& condition) {
  if (condition == "2") AudioEngineController::play("uniclicked");
  if (tutorialcelltype == "tu-ma" && tuctrller) {
    int step = tuctrller->currentstep;
    if (step >= TutorialSteps::kSelectMacrophage && step <= TutorialSteps::kAttack) {
      // It cannot be deselected here; selecting it at 9 or 10 is the step's goal.
      if (selected) return;
      if (value && step != TutorialSteps::kAttack) {
        selected = true;
        tuctrller->receiveMsg(false);
        return;
      }
    } else if (step == TutorialSteps::kLongPress && !value) {
      selected = false;
      tuctrller->receiveMsg(false);
      return;
    }
  } else if (tutorialcelltype == "tu-de") {
    if (selected && !value) return;
    if (value) {
      selected = true;
      if (vt::GameObject* circleobject = Finder::Setthetoucerobj()) circleobject->setActive(false);
      return;
    }
  }
  selected = value;
}

void aiselect::isShowRadar() {
  for (vt::GameObject* child : gameObject().children()) {
    if (!child || child->name().find("Radar") == std::string::npos) continue;
    // The ring may sit on the radar object or on a child of it.
    for (vt::SpriteRenderer* ring : child->getComponentsInChildren<vt::SpriteRenderer>(true)) {
      ring->visible = selected;
    }
  }
}

Toucher* aiselect::circle() {
  if (!scripttcher) scripttcher = Finder::Settcer();
  return scripttcher.get();
}

void aiselect::handleClickOfMovemaoselect() {
  movemapmark = true;
  Toucher* toucher = circle();
  vt::Camera* view = vt::Camera::main();
  // A missing circle counts as idle. While the circle is working, or without a main camera, the
  // tap selects nothing.
  if ((!toucher || !toucher->isworking) && view) {
    vt::Engine& engine = vt::Engine::current();
    vt::Vec2 pixel = engine.service<vt::Input>().pointerPosition();
    vt::Vec3 world = view->screenToWorld({pixel.x, pixel.y, 0.0f});
    clickpoints = {world.x, world.y};
    for (vt::Collider2D* hit : engine.service<vt::PhysicsWorld>().overlapPointAll(clickpoints)) {
      vt::GameObject& other = hit->gameObject();
      if (!other.getComponent<Specificcellfunction>()) continue;
      toldParentSelectMessage({vt::Ref<vt::GameObject>(&other)});
      break;
    }
    // Sent after the loop's request, so this cell is the last one the table is told about, even if
    // the tap also hit another cell.
    toldParentSelectMessage({vt::Ref<vt::GameObject>(&gameObject())});
    vt::GameObject* dot = Finder::findByPath("Canvas/dot");
    if (DotController* marker = dot ? dot->getComponent<DotController>() : nullptr) {
      marker->setShowcontroll(pixel.x, pixel.y);
    }
  }
  movemapmark = false;
}

void aiselect::toldParentSelectMessage(const std::vector<vt::Ref<vt::GameObject>>& selectionarr) {
  vt::GameObject* parent = gameObject().parent();
  if (Thecelltable* table = parent ? parent->getComponent<Thecelltable>() : nullptr) {
    table->HandleImmuneCellSelect(selectionarr);
  }
}

void aiselect::handleSelection(bool /*select*/,
                               const std::vector<vt::Ref<vt::GameObject>>& selectionarr) {
  toldParentSelectMessage(selectionarr);
}

// Gives -1 when no guide is found, the same value the guide holds before its first step.
int aiselect::tutorialStep() const {
  if (tuctrller) return tuctrller->currentstep;
  vt::GameObject* canvas = Finder::findByPath("Canvas");
  TutorialController* tutorial = canvas ? canvas->getComponent<TutorialController>() : nullptr;
  return tutorial ? tutorial->currentstep : -1;
}

bool aiselect::refusedByTutorial(float x, float y) const {
  if (tutorialcelltype == "tu-ma") {
    if (currentmode == "findfirstanti" && selected) {
      // It must go for the first pathogen and nowhere else.
      if (vt::GameObject* target = firstanti.get()) {
        vt::Vec3 at = target->transform().position();
        // An order 0.2 off on both axes gives 0.08 and passes; 0.3 and 0.1 off gives 0.10 and is
        // refused.
        if (utils::distanceCalculate(x - at.x, y - at.y) > kTutorialReach2) return true;
      }
    } else if (currentmode == "antigenkilled") {
      return true;
    }
    int step = tutorialStep();
    if ((step == 9 || step == 10) && selected) return true;
  }
  if (tutorialcelltype == "tu-de" && selected) {
    float d2 =
        utils::distanceCalculate(x - tutorialdendritictarget.x, y - tutorialdendritictarget.y);
    // Both conditions must hold for an order to pass: a point within 0.3 of the target and step 16
    // or later. A step of -1 therefore refuses too.
    if (d2 > kTutorialReach2 || tutorialStep() < 16) return true;
  }
  return false;
}

void aiselect::handleToSpecificPosition(float x, float y) {
  // A refused order returns before touching the agent, so a move already under way goes on.
  if (refusedByTutorial(x, y) || !selected) return;
  vt::PathAgent* agent = gameObject().getComponent<vt::PathAgent>();
  if (!agent) return;
  agent->setDestination({x, y, kOrderZ});
  // Unitpathagent clears canMove on arrival, so each new order has to set it again. The
  // destination is set first because the search runs towards it.
  agent->canMove = true;
  agent->searchPath();
}

void aiselect::setTuctrller(vt::GameObject* canvas) {
  tuctrller = canvas ? canvas->getComponent<TutorialController>() : nullptr;
}

void aiselect::setCurrentmode(std::string value, vt::GameObject* obj) {
  currentmode = std::move(value);
  firstanti = obj;
  // Mode and pathogen are stored before the report, so the guide sees the new state while it
  // advances.
  if (currentmode == "antigenkilled" && tuctrller) tuctrller->receiveMsg(false);
}

int aiselect::getFirstAntiId() const {
  const vt::GameObject* target = firstanti.get();
  return target ? target->instanceId() : 0;
}

void aiselect::killingPathogen(vt::GameObject* pathogen) {
  // Leaving "findfirstanti" makes this test fail for later kills, so the kill is reported once.
  // The null check must come before instanceId is read.
  if (currentmode == "findfirstanti" && pathogen && getFirstAntiId() == pathogen->instanceId()) {
    setCurrentmode("antigenkilled", nullptr);
  }
}
