#pragma once

#include <vector>

#include "core/Immunecamp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// What immune cells need of the book of immune cells on their parent ("thecell"): to register
/// when they start, and (with `removeTheCell`) to leave it. The panel component implements it one
/// layer up.
class Immunecellbook : public Immunecamp {
 public:
  /// A new immune cell registers itself: listed, and its kind counted up.
  virtual void AddMoreimmuneCell(vt::GameObject* gobj) = 0;
  /// The living immune cells, in order of arrival (entries may have been destroyed otherwise).
  virtual const std::vector<vt::Ref<vt::GameObject>>& livingcells() const = 0;
  /// The lymph node that receives returning dendritic cells; null when none is set.
  virtual vt::GameObject* lymphnode() const = 0;
  /// Tells the tutorial (when there is one) that its step's goal is met.
  virtual void tellTutorial() = 0;
};
