/*
 * Supplies the liver's band table and its one special action to the base class, which does the
 * counting, evaluation and regeneration.
 */
#include "body/Livercontroller.h"

#include <vector>

#include "body/Organsignals.h"
#include "core/Globaldatas.h"

namespace {
using B = Symptomband;
// `Stopdivision` clears `candivision`, which `mayRegenerate` reads. The last row clears the old
// notices and leaves just the coma notice; its `Defeat` waits for 0.15 or less.
const std::vector<Symptomband> kBands{
    {0.9f, 1.0f, B::Clear, {}},
    {0.8f, 0.9f, B::Clear | B::Special, {"Anorexia", "nausea"}},
    {0.7f, 0.8f, B::Clear, {"vomit", "Diarrhea"}},
    {0.6f, 0.7f, B::Clear, {"Diarrhea"}},
    {0.5f, 0.6f, B::Clear, {"Diarrhea", "vomit"}},
    {0.4f, 0.5f, B::Clear, {"vomit", "jaundice"}},
    {0.3f, 0.4f, B::Clear, {"Drowsiness", "jaundice", "Extreme fatigue"}},
    {0.2f, 0.3f, B::Clear | B::Stopdivision, {"Hematemesis", "Bloody stool"}},
    {0.1f, 0.2f, B::Clear | B::Coma | B::Darken | B::Defeat, {}},
};
}  // namespace

Livercontroller::Livercontroller()
    : Organcontroller(3, {kBands, "器官触发者肝脏", &Globaldatas::aliveLiverCellCounts}) {}

void Livercontroller::specialAction(const Symptomband& /*band*/) {
  Organsignals::showmedicalbox(currentcanvas.get());
}
