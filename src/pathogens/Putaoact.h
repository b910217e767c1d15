#pragma once

#include <string>

#include "platform/core/Component.h"

/// The staphylococcus's behaviour ("b_putao"): it acts only when commanded.
class Putaoact : public vt::Component {
 public:
  /// One command step, given the type's alive count and "yes" when a group gives the order.
  /// The reproduction, wandering and firing of the step arrive with the bacteria behaviours.
  void process(int currentallivecounts, const std::string& bygroup);
};
