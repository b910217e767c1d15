#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

/// The book of immune cells on the immune cell camp, as pathogens' shots reach it: a cell that
/// was hit is gone. `Thecelltable` implements it.
class Immunecamp : public vt::Component {
 public:
  /// An immune cell is gone: it leaves the book and its object is destroyed.
  virtual void removeTheCell(vt::GameObject* gobj) = 0;
};
