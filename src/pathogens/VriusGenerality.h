#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// What the four virus behaviours share. Each type's component derives from it.
class VriusGenerality : public vt::Component {
 public:
  /// The battle's first virus, placed in its host by the commander; it never searches.
  bool isrootanti = false;
  /// The first virus's name, set by the commander.
  std::string names;
  /// The type id of this virus type.
  std::string specialname;
  /// "standingby", "inpathfinding" or "insidewaitingorder".
  std::string virusstate = "standingby";
  /// "pathfinding" while it travels to a host; "" otherwise.
  std::string instruct;
  /// Its host organ cell; none when it has none.
  vt::Ref<vt::GameObject> host;
  /// It has arrived at its host.
  bool reachhost = false;

 protected:
  explicit VriusGenerality(std::string type) : specialname(std::move(type)) {}
};
