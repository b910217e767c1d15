#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {
class Animator;
}

/// The dendritic cell's capture and return: it counts seizures per capture key; the second
/// seizure of a key that names a known pathogen type captures that pathogen's marker (the dot
/// "MHC" shows, the cell stops hunting). Brought to the lymph node it fades, and at the end of
/// the fade the lymph node learns the marker and the cell leaves the battle.
class Dcellspciialfn : public vt::Component {
 public:
  /// Seizures needed to capture a marker.
  static constexpr int capturecount = 2;

  /// The marker carried ("MHC_" + key); "" until captured.
  std::string mhc;
  /// Seizures per capture key.
  std::map<std::string, int32_t> mhclist;
  /// The cell's animation (bool parameter "fading").
  vt::Ref<vt::Animator> anin;

  void start() override;
  void onAnimationEvent(std::string_view function, float parameter) override;

  /// Counts one seizure of capture key `type`.
  void startCaptureMHCmolecule(const std::string& type);
  /// The cell's radar met the lymph node: a marker carrier starts fading.
  void handleCollisionWithLymph();
  /// End of the fade: the lymph node learns the marker and the cell is removed.
  void handleFaded();
};
