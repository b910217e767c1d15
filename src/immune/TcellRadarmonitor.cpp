/*
 * Replaces the queue test that the base class runs on trigger enter; pacing and removal stay with
 * the base.
 */
#include "immune/TcellRadarmonitor.h"

#include "body/Baseorgancell.h"
#include "core/Identifiers.h"
#include "pathogens/Baseantiprt.h"

bool TcellRadarmonitor::admit(vt::GameObject& other) {
  bool pathogen = other.compareTag(Identifiers::tagvirus);
  if (parentbc && pathogen) return recognised(other);
  if (!istcell) return false;
  if (pathogen && other.name() == Identifiers::cancer) {
    Baseantiprt* b = other.getComponent<Baseantiprt>();
    if (!b || b->markedbytb || !recognised(other)) return false;
    // Set only after recognition, so an unrecognised cancer cell remains free for another T cell.
    b->markedbytb = true;
    return true;
  }
  Baseorgancell* organ = other.getComponent<Baseorgancell>();
  return organ && organ->isinfected && !organ->iskilled && organ->parasite;
}
