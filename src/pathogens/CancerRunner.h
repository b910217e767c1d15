#pragma once

#include "pathogens/PathogenRoster.h"
#include "platform/core/Component.h"

/// Keeps every living cancer cell on a roster by its target organ and commands them. Sits on
/// the antigen container beside the commander.
class CancerRunner : public vt::Component {
 public:
  /// Roster key → cancer cells.
  PathogenRoster antidic;

  /// Files a registered cancer cell under its "aooc" target organ, else under "common".
  void addAntigen(vt::GameObject* obj);
  /// Takes a killed cancer cell off the rosters.
  void deleteAntigen(vt::GameObject* obj);
  /// Gives the cancer cells their orders once: one cell picked at random from each non-empty
  /// roster takes a command step.
  void runTheProcess();
  /// A cancer cell with the variation "aooc" whose `aooctype` is a roster key.
  bool conditionJudge(vt::GameObject* obj) const;
};
