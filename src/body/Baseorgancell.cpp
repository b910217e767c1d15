/*
 * Keeps one organ cell's life state in step with the organ around it, its picture and the virus
 * inside it. The cell's object name decides which organ it belongs to, and so which global counter
 * it moves, which controller it notifies and which sprite it shows. On start the cell is counted
 * as alive; after that, lifeController drives each change: it flips the state, reports to the
 * organ, then updates the mark and, on death, the parasite. Brain cells have no global counter
 * here and report only through their controller.
 */
#include "body/Baseorgancell.h"

#include <algorithm>

#include "body/Bodycellmanager.h"
#include "body/Hostedvirus.h"
#include "body/Intestinecontroller.h"
#include "body/KidneyCotroller.h"
#include "body/Livercontroller.h"
#include "body/Lungcontroller.h"
#include "body/Mindcontroller.h"
#include "body/heartcontroller.h"
#include "body/stomachcontroller.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "core/Identifiers.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteAtlas.h"

namespace {

// The controller of type T on the object `type` names ("0" parent, else grandparent), or null.
template <class T>
T* controllerAt(const Baseorgancell& cell, std::string_view type) {
  vt::GameObject* holder = cell.getParent(type);
  return holder ? holder->getComponent<T>() : nullptr;
}

// Shows the pathogen's picture, whichever way it was hidden (switched off or made invisible).
void showSprite(vt::GameObject& pathogen) {
  if (auto* picture = pathogen.getComponent<vt::SpriteRenderer>()) {
    picture->setEnabled(true);
    picture->visible = true;
  }
}

// Searched in this order by livingsprite(), so a name holding two of these words gets the picture
// of the earlier one.
constexpr std::array<std::string_view, 6> kOrganWords{
    Identifiers::taglung,   Identifiers::tagintestine, Identifiers::tagstomach,
    Identifiers::tagkidney, Identifiers::tagheart,     Identifiers::tagliver};

}  // namespace

// The renderer is set up only when the atlas holds this cell's living sprite. Otherwise picture_
// stays unset, and showDeadmark() just records the flag.
void Baseorgancell::awake() {
  vt::SpriteAtlas* atlas = vt::Engine::current().findService<vt::SpriteAtlas>();
  if (atlas != nullptr && atlas->find(livingsprite()) != nullptr) {
    vt::SpriteRenderer* picture = gameObject().getComponent<vt::SpriteRenderer>();
    if (picture == nullptr) picture = &gameObject().addComponent<vt::SpriteRenderer>();
    picture_ = picture;
  }
  showDeadmark(false);
}

// The brain type is tried before the organ words. A cell that matches neither gets an empty name.
std::string Baseorgancell::livingsprite() const {
  const int brain = brainindex();
  if (brain >= 0) return "organcell/" + std::string(celltypestag[static_cast<size_t>(brain)]);
  for (std::string_view word : kOrganWords) {
    if (isPramacell(word)) return "organcell/" + std::string(word);
  }
  return {};
}

// Adds the 1 that reportToOrgan() later takes away on death and gives back on revival, so both
// must test the same organ words.
void Baseorgancell::start() {
  if (Bodycellmanager* book = Finder::Setbdmngr()) book->AddCell(&gameObject());
  if (isPramacell(Identifiers::taglung)) ++Globaldatas::aliveLungCellCounts;
  if (isPramacell(Identifiers::tagintestine)) ++Globaldatas::aliveIntestineCellCounts;
  if (isPramacell(Identifiers::tagstomach)) ++Globaldatas::aliveStoCellCounts;
  if (isPramacell(Identifiers::tagkidney)) ++Globaldatas::alivekidneyCellCounts;
  if (isPramacell(Identifiers::tagheart)) ++Globaldatas::aliveheartCellCounts;
  if (isPramacell(Identifiers::tagliver)) ++Globaldatas::aliveLiverCellCounts;
}

bool Baseorgancell::isPramacell(std::string_view cellname) const {
  return name().find(cellname) != std::string::npos;
}

// Only "0" means the direct parent; any other value climbs one level further. The result is null
// when the hierarchy is too short.
vt::GameObject* Baseorgancell::getParent(std::string_view type) const {
  vt::GameObject* parent = gameObject().parent();
  if (type == "0" || parent == nullptr) return parent;
  return parent->parent();
}

// Returns the tag's position in celltypestag, or -1 when it is not listed, so check the sign
// before indexing.
int Baseorgancell::celltypeindex(std::string_view tag) {
  auto it = std::find(celltypestag.begin(), celltypestag.end(), tag);
  return it == celltypestag.end() ? -1 : static_cast<int>(it - celltypestag.begin());
}

void Baseorgancell::lifeController(bool state, std::string_view killtype) {
  // A dead cell cannot die again. A living cell is not reborn either: the counter would then
  // count more living cells than the organ has.
  if (iskilled == state) return;
  // Both fields are set before the report, so code that reads this cell during that call already
  // sees the new state.
  iskilled = state;
  killcategory = killtype;

  // The organ re-evaluates before the mark changes or a parasite leaves, inside this call.
  reportToOrgan(state);

  if (state) {
    showDeadmark(true);
    releaseParasite(killtype);
  } else {
    // Revival also drops the target and infection flags, which death leaves as they are. The
    // parasite reference is not touched.
    showDeadmark(false);
    istarget = false;
    isinfected = false;
  }
}

// Each counter moves before its controller recalculates: with 40 living lung cells, a death makes
// step -1, the counter 39, and only then is the parent's Lungcontroller called. Without a
// controller the counter still changes. Brain and kidney cells look for theirs on the grandparent,
// the others on the parent.
void Baseorgancell::reportToOrgan(bool died) {
  const int step = died ? -1 : 1;
  if (isPramacell(Identifiers::taglung)) {
    Globaldatas::aliveLungCellCounts += step;
    if (auto* lung = controllerAt<Lungcontroller>(*this, "0")) lung->calculateLungcellCounts();
  }
  const int typeindex = brainindex();
  if (typeindex >= 0) {
    if (auto* brain = controllerAt<Mindcontroller>(*this, "1")) {
      brain->calculateLungcellCounts(typeindex, died ? "-" : "+");
    }
  }
  if (isPramacell(Identifiers::tagintestine)) {
    Globaldatas::aliveIntestineCellCounts += step;
    if (auto* gut = controllerAt<Intestinecontroller>(*this, "0")) gut->calculateLungcellCounts();
  }
  if (isPramacell(Identifiers::tagstomach)) {
    Globaldatas::aliveStoCellCounts += step;
    if (auto* stomach = controllerAt<stomachcontroller>(*this, "0")) {
      stomach->calculateLungcellCounts();
    }
  }
  if (isPramacell(Identifiers::tagkidney)) {
    Globaldatas::alivekidneyCellCounts += step;
    if (auto* kidneys = controllerAt<KidneyCotroller>(*this, "1")) {
      kidneys->calculateLungcellCounts();
    }
  }
  if (isPramacell(Identifiers::tagheart)) {
    Globaldatas::aliveheartCellCounts += step;
    if (auto* heart = controllerAt<heartcontroller>(*this, "0")) heart->calculateLungcellCounts();
  }
  if (isPramacell(Identifiers::tagliver)) {
    Globaldatas::aliveLiverCellCounts += step;
    if (auto* liver = controllerAt<Livercontroller>(*this, "0")) liver->calculateLivercellCounts();
  }
}

// A shot cell holding any other virus fails the name test and does not take this branch. The
// parasite reference is kept in every case.
void Baseorgancell::releaseParasite(std::string_view killtype) {
  vt::GameObject* virus = parasite.get();
  if (virus == nullptr) return;
  if (killtype == Identifiers::causebullet &&
      virus->name().find(Identifiers::yigan) != std::string::npos) {
    // A hepatitis B virus learns at once that its host was shot; it leaves at its next step.
    if (auto* behaviour = virus->getComponent<Hostedvirus>()) {
      behaviour->setCurrentVirusState("hostdie");
    }
  } else if (killtype == Identifiers::causecell) {
    // Killed from outside: the hidden virus comes back into play at the cell, visible, so
    // immune cells can reach it.
    virus->setActive(true);
    showSprite(*virus);
  }
}

void Baseorgancell::showDeadmark(bool shown) {
  // Recorded before the early return, so the flag is right even for a cell without a picture.
  deadmark_ = shown;
  vt::SpriteRenderer* picture = picture_.get();
  if (picture == nullptr) return;
  vt::SpriteAtlas* atlas = vt::Engine::current().findService<vt::SpriteAtlas>();
  // With no atlas the sprite is cleared instead of keeping the one from the previous state.
  picture->setSprite(atlas ? atlas->find(shown ? std::string(deadmarksprite) : livingsprite())
                           : nullptr);
}
