#pragma once

#include <vector>

#include "core/utils.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

/// The six spawn locations of the pathogen groups, on the antigen container beside the
/// commander, handed out in an order drawn once per battle.
class Commando : public vt::Component {
 public:
  /// Locations handed out so far; also the index of the next one.
  int orderindex = 0;
  /// The six spawn locations in this battle's order (map units).
  std::vector<vt::Vec3> locationList;

  /// The six spawn locations in construction order.
  static inline const std::vector<vt::Vec3> spawnlocations{
      {-8.47f, -29.59f, -0.02f}, {-8.67f, -13.38f, -0.02f}, {-8.7f, 11.2f, -0.02f},
      {11.2f, 4.3f, -0.02f},     {10.9f, -17.2f, -0.02f},   {10.0f, -28.3f, -0.02f}};

  /// Stores a random-order copy of the six locations. Called once by the commander.
  void initLocation() { locationList = RandomSortList(spawnlocations); }
  /// The next location; past the sixth, the origin and one error line.
  vt::Vec3 returnTheLocation();
  /// The random-order copy of any list.
  template <class T>
  std::vector<T> RandomSortList(const std::vector<T>& ListT) const {
    return utils::RandomSortList(ListT);
  }
};
