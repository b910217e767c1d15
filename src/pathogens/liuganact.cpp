/*
 * Overwrites the candidate hosts with a copy of one organ's list, where each later rule overrides
 * the earlier ones.
 */
#include "pathogens/liuganact.h"

#include "core/Identifiers.h"
#include "core/SourceLoader.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "platform/core/Engine.h"

const vt::Template* liuganact::loadTemplate() const { return SourceLoader::Setliuganprefab(); }

void liuganact::chooseSearchList() {
  Antigenmind* mind = atmd.get();
  if (!mind) return;
  float d = vt::Engine::current().random().value();
  // A draw of 0.5 fails the first test and passes the second, giving the stomach.
  const CellList* list = d <= 0.4f   ? &mind->lungcelllist
                         : d <= 0.6f ? &mind->stomachcelllist
                                     : &mind->intestinecelllist;
  if (aliveOfType() < fewforlungs) list = &mind->lungcelllist;
  Baseantiprt* b = Setprt();
  // Tested last, so an aooc virus keeps its own targets even while its type is rare.
  if (b && b->varitiontype == Identifiers::aooc) list = &b->aooclist;
  templiverlist = *list;
}
