#include "body/Organcontroller.h"

#include <algorithm>

int Organcontroller::recomputeHealthdegree(int alive, std::size_t cells) {
  const int count = std::max<int>(1, static_cast<int>(cells));
  const float health = static_cast<float>(alive) / static_cast<float>(count);
  if (health != health_degree) {
    health_degree = health;
    onHealthdegreeChanged();
  }
  return count;
}
