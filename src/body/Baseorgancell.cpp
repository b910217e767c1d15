#include "body/Baseorgancell.h"

#include "body/Bodycellmanager.h"
#include "body/Mindcontroller.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "pathogens/Baseantiprt.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// The body organ counters by the word in the cell's name.
int* counterFor(const Baseorgancell& cell) {
  if (cell.isPramacell("lungcell")) return &Globaldatas::aliveLungCellCounts;
  if (cell.isPramacell("intestinecell")) return &Globaldatas::aliveIntestineCellCounts;
  if (cell.isPramacell("stocell")) return &Globaldatas::aliveStoCellCounts;
  if (cell.isPramacell("kidneycell")) return &Globaldatas::alivekidneyCellCounts;
  if (cell.isPramacell("heartcell")) return &Globaldatas::aliveheartCellCounts;
  if (cell.isPramacell("livercell")) return &Globaldatas::aliveLiverCellCounts;
  return nullptr;
}
}  // namespace

void Baseorgancell::start() {
  if (Bodycellmanager* manager = Finder::Setbdmngr()) manager->AddCell(&gameObject());
  if (int* counter = counterFor(*this)) ++*counter;
}

bool Baseorgancell::isPramacell(const std::string& cellname) const {
  return name().find(cellname) != std::string::npos;
}

vt::GameObject* Baseorgancell::getParent(const std::string& type) const {
  vt::GameObject* parent = gameObject().parent();
  if (type == "0" || !parent) return parent;
  return parent->parent();
}

int Baseorgancell::brainindex() const {
  for (size_t i = 0; i < celltypestag.size(); ++i) {
    if (tag() == celltypestag[i]) return static_cast<int>(i);
  }
  return -1;
}

void Baseorgancell::lifeController(bool state, const std::string& killtype) {
  if (iskilled && state) return;
  iskilled = state;
  killcategory = killtype;
  int step = state ? -1 : 1;
  if (int* counter = counterFor(*this)) *counter += step;
  int brain = brainindex();
  if (brain >= 0) {
    vt::GameObject* holder = getParent("1");
    if (Mindcontroller* mind = holder ? holder->getComponent<Mindcontroller>() : nullptr) {
      mind->calculateLungcellCounts(brain, state ? "-" : "+");
    }
  }
  vt::SpriteRenderer* deadmark = gameObject().getComponent<vt::SpriteRenderer>();
  if (state) {
    if (deadmark) deadmark->visible = true;
    // Killing an infected cell from outside lets the virus hidden in it back into play.
    if (killtype == "bycell" && parasite) {
      parasite->setActive(true);
      if (Baseantiprt* virus = parasite->getComponent<Baseantiprt>()) virus->renderSprite(true);
    }
  } else {
    if (deadmark) deadmark->visible = false;
    istarget = false;
    isinfected = false;
    iskilled = false;
  }
}
