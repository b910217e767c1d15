/*
 * Turns repeated seizures into a marker that the cell carries home. startCaptureMHCmolecule counts
 * per key and fills mhc, handleCollisionWithLymph starts the fade only when mhc is filled, and the
 * animation event handleFaded hands mhc to the lymph node through the book on the parent and has
 * the cell removed.
 */
#include "immune/Dcellspciialfn.h"

#include <array>
#include <string_view>

#include "core/Identifiers.h"
#include "immune/ImmuneAudio.h"
#include "immune/Immunecellbook.h"
#include "immune/Immuneselection.h"
#include "immune/Specificcellfunction.h"
#include "immune/lymphbig.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

namespace {
constexpr std::array<std::string_view, 9> kLearnable{
    Identifiers::yigan,  Identifiers::kuangquan, Identifiers::kesa,
    Identifiers::liugan, Identifiers::lianqiu,   Identifiers::youmen,
    Identifiers::shuyi,  Identifiers::putao,     Identifiers::cancer};

// The tutorial's first dendritic cell reports its capture and its return.
void tellTutorialIfFirst(vt::GameObject& cell) {
  Immuneselection* selection = cell.getComponent<Immuneselection>();
  if (!selection || selection->getTutorialcellType() != "tu-de") return;
  vt::GameObject* camp = cell.parent();
  if (Immunecellbook* book = camp ? camp->getComponent<Immunecellbook>() : nullptr) {
    book->tellTutorial();
  }
}

void setFading(vt::GameObject& object) {
  if (vt::Animator* animator = object.getComponent<vt::Animator>()) {
    animator->setBool("fading", true);
  }
}
}  // namespace

void Dcellspciialfn::start() { anin = gameObject().getComponent<vt::Animator>(); }

void Dcellspciialfn::onAnimationEvent(std::string_view function, float) {
  if (function == "handleFaded") handleFaded();
}

void Dcellspciialfn::startCaptureMHCmolecule(const std::string& type) {
  auto it = mhclist.find(type);
  if (it == mhclist.end()) {
    mhclist[type] = 1;
    return;
  }
  // The first seizure returned above with a count of 1; the second makes it 2, which is not below
  // capturecount, and goes on.
  if (++it->second < capturecount) return;
  bool learnable = false;
  // Searched as a substring because the antenna's key has "+" and the variation after the
  // pathogen's name.
  for (std::string_view id : kLearnable) learnable = learnable || type.find(id) != type.npos;
  if (!learnable) return;
  ImmuneAudio::playPiece(gameObject(), "captured");
  mhc = "MHC_" + type;
  if (vt::GameObject* dot = gameObject().findChild("MHC")) dot->setActive(true);
  if (Specificcellfunction* cell = gameObject().getComponent<Specificcellfunction>()) {
    cell->listenerSwitcher(false);
  }
  tellTutorialIfFirst(gameObject());
}

void Dcellspciialfn::handleCollisionWithLymph() {
  if (mhc.empty()) return;
  setFading(gameObject());
  // The dot is an object of its own, so its animator has to be told separately to fade.
  if (vt::GameObject* dot = gameObject().findChild("MHC")) setFading(*dot);
}

void Dcellspciialfn::handleFaded() {
  vt::GameObject* camp = gameObject().parent();
  Immunecellbook* book = camp ? camp->getComponent<Immunecellbook>() : nullptr;
  // Without a book the cell stays as it is; without a lymph node the marker is not passed on, but
  // the cell still leaves.
  if (!book) return;
  vt::GameObject* node = book->lymphnode();
  if (lymphbig* lymph = node ? node->getComponent<lymphbig>() : nullptr) {
    lymph->analyseMHCTogenerateBT(mhc);
  }
  tellTutorialIfFirst(gameObject());
  // Removal comes last, since the steps above still use this cell's object and marker.
  book->removeTheCell(&gameObject());
}
