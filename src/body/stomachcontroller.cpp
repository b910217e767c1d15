/*
 * Sets up the stomach as a `Cancerorgan` with its own symptom bands and alive counter.
 */
#include "body/stomachcontroller.h"

#include <vector>

#include "core/Globaldatas.h"

namespace {
using B = Symptomband;
// Without `Clear` a band does not empty the row first, so falling from 0.7 to 0.5 adds to the
// notices listed.
const std::vector<Symptomband> kBands{
    {0.9f, 1.0f, B::Clear, {}},
    {0.8f, 0.9f, B::Clear, {"abdominal distention"}},
    {0.6f, 0.8f, 0, {"Acid reflux", "vomit"}},
    {0.4f, 0.6f, B::Special, {"Hematemesis"}},
    {0.3f, 0.4f, 0, {"Hematemesis"}},
    {0.2f, 0.3f, B::Stopdivision, {}},
    {0.1f, 0.2f, B::Clear | B::Coma | B::Darken, {}},
};
}  // namespace

stomachcontroller::stomachcontroller()
    : Cancerorgan(4, {kBands, "器官触发者胃", &Globaldatas::aliveStoCellCounts}) {}
