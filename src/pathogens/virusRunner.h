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
  /// Gives the viruses of `antitype` their orders once: one virus picked at random from each
  /// roster that is not the type's home organ takes a command step.
  void runTheProcess(const std::string& antitype);
  /// Whether the roster `key` holds the home organ of virus type `antitype`, which the
  /// runner leaves out.
  static bool isHomeKey(const std::string& antitype, const std::string& key);
  /// A virus with the variation "aooc" whose `aooctype` is a roster key.
  bool conditionJudge(vt::GameObject* obj) const;
};
