#pragma once

#include <string>

#include "pathogens/PathogenRoster.h"
#include "platform/core/Component.h"

/// Keeps every living virus on a roster by its target organ and commands them. Sits on the
/// antigen container beside the commander.
class virusRunner : public vt::Component {
 public:
  /// Roster key → viruses.
  PathogenRoster antidic;

  /// Files a registered virus under its "aooc" target organ, else under "common".
  void addAntigen(vt::GameObject* obj);
  /// Takes a killed virus off the rosters.
  void deleteAntigen(vt::GameObject* obj);
  /// Gives the viruses of `antitype` their orders once (the virus behaviours act here).
  void runTheProcess(const std::string& antitype);
  /// A virus with the variation "aooc" whose `aooctype` is a roster key.
  bool conditionJudge(vt::GameObject* obj) const;
};
