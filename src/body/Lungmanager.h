#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The lungs together ("organs/LUNG", the parent of both lungs).
class Lungmanager : public vt::Component {
 public:
  /// Every scene object tagged "lungcell", collected when the component starts.
  std::vector<vt::Ref<vt::GameObject>> lungcelllist;
  /// The left lung's object.
  vt::Ref<vt::GameObject> leftlung;

  /// Collects the lung cells by tag.
  void start() override;
};
