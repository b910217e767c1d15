#pragma once

#include <string>
#include <vector>

#include "body/Hostedvirus.h"
#include "platform/core/Component.h"

namespace bodytest {

// A virus behaviour that only records what its host cell tells it.
class Testvirus : public vt::Component, public Hostedvirus {
 public:
  std::vector<std::string> triggers;

  std::string setCurrentVirusState(const std::string& trigger) override {
    triggers.push_back(trigger);
    return {};
  }
};

}  // namespace bodytest
