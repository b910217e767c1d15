#pragma once

#include <string>

#include "platform/core/Component.h"

/// The helicobacter's behaviour ("b_youmen"): it acts only when commanded.
class Youmenact : public vt::Component {
 public:
  /// One command step, given the type's alive count and "yes" when a group gives the order.
  /// The reproduction, wandering and firing of the step arrive with the bacteria behaviours.
  void process(int currentallivecounts, const std::string& bygroup);
};
