#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// What the organ registry needs of a pathogen that it sends to another organ ("aooc"): the
/// pathogen's type, and a place for the chosen organ's cells and cell tag. Pathogens implement
/// it; the registry reaches them through it, since organs sit below pathogens.
class Aooctarget {
 public:
  virtual ~Aooctarget() = default;
  /// The antigen type id of the pathogen.
  virtual const std::string& aoocAntigentype() const = 0;
  /// Takes the target organ's live cells and the organ cell tag.
  virtual void aoocAssign(const std::vector<vt::Ref<vt::GameObject>>& cells,
                          std::string celltag) = 0;
};
