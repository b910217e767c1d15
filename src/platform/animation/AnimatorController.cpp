/*
 * Looks a state up by exact name in list order, so the first duplicate wins.
 */
#include "platform/animation/AnimatorController.h"

namespace vt {

int AnimatorController::stateIndex(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace vt
