/*
 * Configures the shared Cancerorgan behaviour for the intestine with its symptom bands and
 * living-cell counter.
 */
#include "body/Intestinecontroller.h"

#include <vector>

#include "core/Globaldatas.h"

namespace {
using B = Symptomband;
// The bands join without gaps from 1.0 down to 0.1; below that, Cancerorgan's defeat check takes
// over.
const std::vector<Symptomband> kBands{
    {0.9f, 1.0f, B::Clear, {}},
    {0.7f, 0.9f, B::Clear, {"Diarrhea", "Borborygmus", "Bellyache"}},
    {0.4f,
     0.7f,
     B::Clear | B::Special,
     {"Bloody stool", "Bellyache", "Mucous stool", "nausea", "vomit"}},
    {0.2f, 0.4f, B::Clear | B::Stopdivision | B::Firsttimeonly, {"Ileus", "Anemia"}},
    {0.1f, 0.2f, B::Clear | B::Coma | B::Darken, {}},
};
}  // namespace

Intestinecontroller::Intestinecontroller()
    : Cancerorgan(5, {kBands, "器官触发者肠道", &Globaldatas::aliveIntestineCellCounts}) {}
