#pragma once

#include <string>
#include <vector>

/// The organs' state as the report gives it: per organ key ("mind", "LUNG", "heart", "stomach",
/// "liver", "kidney", "intestine", in this order) the living cells and the health, the living
/// fraction rounded to 0.001 (the brain's is the mean of its five functions' fractions).
namespace OrganHealth {

struct Organ {
  std::string key;
  int alive = 0;
  double health = 0.0;
};

/// The organs of the active battle scene; the brain is left out when it is missing.
std::vector<Organ> read();

}  // namespace OrganHealth
