#include "medicine/medicine.h"

#include "control/themenus.h"
#include "core/AudioEngineController.h"
#include "core/Globaldatas.h"
#include "platform/core/Engine.h"

namespace {
themenus* hud() {
  vt::GameObject* canvas = vt::Engine::current().findOneWithTag("Canvas");
  return canvas ? canvas->getComponent<themenus>() : nullptr;
}
}  // namespace

void medicine::handleClick() {
  AudioEngineController::play("uisource");
  if (!medicineobj) return;
  if (medicineobj->activeSelf()) {
    medicineobj->setActive(false);
    Globaldatas::currentwindowtype = "";
    vt::Ref<medicine> self = this;
    invoke("hidePanel", 0.2f, [self] {
      if (self) self->hidePanel();
    });
    return;
  }
  Globaldatas::unablecellmove = "inmedicalopion";
  // The immune cell panel keeps the screen while it is open; only the move lock is taken.
  if (Globaldatas::currentwindowtype == "cells") return;
  Globaldatas::currentwindowtype = "medicines";
  // Last among its siblings, so the map's buttons made after it (multi-select) stay under
  // it; the box itself goes over it, to close it again.
  for (vt::GameObject* top : {medicineobj.get(), &gameObject()}) {
    vt::GameObject* parent = top->parent();
    if (!parent) continue;
    top->setParent(nullptr, false);
    top->setParent(parent, false);
  }
  medicineobj->setActive(true);
  if (themenus* menus = hud()) menus->setMapGestures(false);
}

void medicine::hidePanel() {
  if (themenus* menus = hud()) {
    menus->hidePanel();
  } else {
    Globaldatas::unablecellmove = "";
  }
}
