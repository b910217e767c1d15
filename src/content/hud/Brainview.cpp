/*
 * Turns the brain's per-function cell counts into bar lengths and percentage texts on every
 * update, doing nothing while no `Mindcontroller` is found.
 */
#include "content/hud/Brainview.h"

#include <cmath>
#include <string>

#include "body/Mindcontroller.h"
#include "core/Finder.h"

void Brainview::update() {
  Mindcontroller* brain = Finder::Setmdctlr();
  if (!brain) return;
  for (size_t f = 0; f < fills.size(); ++f) {
    // An empty list counts as fully alive, which also avoids dividing by zero. With 3 of 8 cells
    // alive the share is 0.375 and the text "38%".
    size_t listed = brain->mindcelllists[f].size();
    float share = listed == 0 ? 1.0f
                              : static_cast<float>(brain->mindtypecellalivecountslist[f]) /
                                    static_cast<float>(listed);
    if (fills[f]) fills[f]->fillAmount = share;
    if (shares[f]) shares[f]->text = std::to_string(std::lround(share * 100.0f)) + "%";
  }
}
