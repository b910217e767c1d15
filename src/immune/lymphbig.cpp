/*
 * Handles taps on the lymph node and raises immune cells beside it. `update` tracks a press until
 * it proves to be a tap, then `regsterClicks` either sends marker carriers home or toggles the
 * cell panel. Move orders are locked through `Globaldatas::unablecellmove` as soon as a tap is
 * accepted. Markers brought back go into the global list, which `generate` also hands to new
 * cells, so living B and T cells see later additions.
 */
#include "immune/lymphbig.h"

#include <algorithm>
#include <array>

#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "core/Identifiers.h"
#include "immune/Cellfactory.h"
#include "immune/Dcellspciialfn.h"
#include "immune/Immunepanelhost.h"
#include "immune/Immuneselection.h"
#include "immune/Specificcellfunction.h"
#include "immune/immunecellprefabs.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/path/PathAgent.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace {
// Same order as the templates in `generate`. The names carry meaning: the detection area looks for
// "Bcell" and "Tcell" in them to choose queue mode.
constexpr std::array<const char*, 5> kCellNames{"Macrophages", "naturalkiller", "Dendritic",
                                                "Bcell", "Tcell"};

Immunepanelhost* hostOf(const vt::Ref<vt::GameObject>& canvas) {
  vt::GameObject* ui = canvas.get();
  return ui ? ui->getComponent<Immunepanelhost>() : nullptr;
}
}  // namespace

void lymphbig::initImmuneCellPrefab() {
  vt::GameObject* container = Finder::findByPath("Prefabcontainer");
  immunecellprefabs* prefabs = container ? container->getComponent<immunecellprefabs>() : nullptr;
  // Without the container the templates stay null, and `generate` then raises nothing.
  if (!prefabs) return;
  Mprefab = prefabs->Mprefab;
  Nprefab = prefabs->Nprefab;
  Dprefab = prefabs->Dprefab;
  Tprefab = prefabs->Tprefab;
  Bprefab = prefabs->Bprefab;
}

bool lymphbig::overNode(vt::Vec2 screen) const {
  vt::Engine& engine = vt::Engine::current();
  vt::Camera* camera = vt::Camera::main();
  vt::PhysicsWorld* world = engine.findService<vt::PhysicsWorld>();
  if (!camera || !world) return false;
  vt::Vec3 at = camera->screenToWorld({screen.x, screen.y, 0.0f});
  // Goes through every collider at the point, so something lying over the node does not hide it.
  for (vt::Collider2D* hit : world->overlapPointAll({at.x, at.y})) {
    if (&hit->gameObject() == &gameObject()) return true;
  }
  return false;
}

// Presses the UI did not take (the game's view of the pointer).
void lymphbig::update() {
  vt::Engine& engine = vt::Engine::current();
  vt::Input* input = engine.findService<vt::Input>();
  if (!input) return;
  if (input->pointerPressed()) {
    // Each new press overwrites the previous attempt, including one that starts off the node.
    pressing_ = overNode(input->pointerPosition());
    pressedAt_ = input->pointerPosition();
    pressSeconds_ = 0.0f;
    return;
  }
  if (!pressing_) return;
  pressSeconds_ += engine.time().unscaledDeltaTime;
  vt::Vec2 moved = input->pointerPosition() - pressedAt_;
  // On a screen 1000 pixels wide the limit is 30 pixels, tested below as 900 against the squared
  // distance.
  float slop = kTapSlop * static_cast<float>(engine.service<vt::Renderer>().screenWidth());
  // The last condition drops a press whose pointer is neither held nor released in this frame,
  // since its release can no longer be seen.
  if (input->touchCount() >= 2 || moved.x * moved.x + moved.y * moved.y > slop * slop ||
      pressSeconds_ > kTapSeconds || (!input->pointerHeld() && !input->pointerReleased())) {
    pressing_ = false;
    return;
  }
  if (!input->pointerReleased()) return;
  pressing_ = false;
  // The release must be over the node as well; staying within the slop alone is not enough.
  if (overNode(input->pointerPosition())) regsterClicks();
}

void lymphbig::regsterClicks() {
  Globaldatas::unablecellmove = "inlymphoption";
  if (judgeCurrentHasCapturedMHCmolecule()) {
    // Carriers were sent, so the panel stays closed and the lock is lifted 0.1 s later instead of
    // during this tap.
    invoke("setCellCanmove", 0.1f, [this] { setCellCanmove(); });
    return;
  }
  Immunepanelhost* host = hostOf(canvas);
  int step = host ? host->tutorialstep() : -1;
  // Tutorial steps 0 to 17 keep the panel shut, so the lock taken above is undone. Without a host
  // the step is -1 and does not block.
  if (step >= 0 && step < 18) {
    Globaldatas::unablecellmove = "";
    return;
  }
  // A second tap closes the panel the way its close button does: hiding it alone would leave
  // move orders locked and the map still, with nothing left to release them.
  if (host && host->immunepanelShown()) {
    host->closeImmunepanel();
    return;
  }
  if (Globaldatas::currentwindowtype == "medicines") return;
  Globaldatas::currentlymph = lymphname;
  Globaldatas::currentwindowtype = "cells";
  if (host) host->setImmunepanelVisibility(true, &gameObject());
  inbuild = true;
  // Cleared first, so reopening the panel does not pile up duplicates.
  multlist.clear();
  for (vt::GameObject* mult : vt::Engine::current().findWithTag(Identifiers::tagmult)) {
    multlist.emplace_back(mult);
  }
}

bool lymphbig::judgeCurrentHasCapturedMHCmolecule() {
  bool sent = false;
  vt::Vec3 home = transform().position();
  for (vt::GameObject* cell : vt::Engine::current().findWithTag(Identifiers::tagcells)) {
    Specificcellfunction* behaviour = cell->getComponent<Specificcellfunction>();
    Dcellspciialfn* dendritic = cell->getComponent<Dcellspciialfn>();
    Immuneselection* selection = cell->getComponent<Immuneselection>();
    if (!behaviour || behaviour->type != Identifiers::dendritic || !dendritic ||
        dendritic->mhc.empty() || !selection || !selection->selectedcell()) {
      continue;
    }
    if (vt::PathAgent* agent = cell->getComponent<vt::PathAgent>()) {
      // Movement is switched on along with the destination, because a carrier that was held still
      // would not set off otherwise.
      agent->canMove = true;
      agent->setDestination(home);
    }
    selection->setSelectValue(false, "3");
    sent = true;
  }
  return sent;
}

void lymphbig::setCellCanmove() { Globaldatas::unablecellmove = ""; }

void lymphbig::analyseMHCTogenerateBT(const std::string& mhc) {
  auto& learnt = Globaldatas::mhclist;
  // Known markers are not added twice, yet the factory is told each time. Cells point at the
  // vector itself, so its growth does not invalidate what they hold.
  if (std::find(learnt.begin(), learnt.end(), mhc) == learnt.end()) learnt.push_back(mhc);
  if (Cellfactory* factory = gameObject().getComponent<Cellfactory>()) {
    factory->tcellBcellStackList(mhc);
  }
}

void lymphbig::generate(int index) {
  // Index 3 is the B cell and 4 the T cell, the reverse of the order in which the members are
  // declared.
  const std::array<const vt::Template*, 5> templates{Mprefab, Nprefab, Dprefab, Bprefab, Tprefab};
  if (index < 0 || index >= static_cast<int>(templates.size())) return;
  const vt::Template* tmpl = templates[static_cast<size_t>(index)];
  vt::GameObject* camp = immunecellcamp.get();
  if (!tmpl || !camp) return;
  vt::Engine& engine = vt::Engine::current();
  vt::GameObject& cell = engine.instantiate(*tmpl, camp);
  vt::Vec3 at = transform().position();
  float r1 = engine.random().value();
  float r2 = engine.random().value();
  // A small random offset keeps cells raised in succession from landing on one spot: r1 = 0.5 and
  // r2 = 0.2 place the cell 1.05 right of and 0.02 above the node.
  cell.transform().setPosition({at.x + 1.0f + r1 / 10.0f, at.y + r2 / 10.0f, at.z});
  cell.setName(kCellNames[static_cast<size_t>(index)]);
  if (Immuneselection* selection = cell.getComponent<Immuneselection>()) {
    selection->setFactory(&gameObject());
  }
  if (Specificcellfunction* behaviour = cell.getComponent<Specificcellfunction>()) {
    // Passes the shared list to every kind; `setMhc` ignores it for all but B and T cells.
    behaviour->setMhc(Globaldatas::mhclist);
  }
}
