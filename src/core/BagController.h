#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The parameter bag on "CloudBag": carries the skirmish choice from the setup screen into the
/// battle. The first bag survives every later scene load; later copies destroy themselves.
class BagController : public vt::Component {
 public:
  /// The skirmish difficulty from the setup screen's slider (0..1); 0 until set.
  float difficulty = 0.0f;
  /// The skirmish class: 0 bacteria, 1 virus, 2 cancer; 0 until set.
  int typeindex = 0;

  /// The one live bag, or null.
  static BagController* Instance() { return instance_.get(); }
  /// Becomes the live bag and survives scene loads, or destroys its object when one exists.
  void awake() override;
  /// Sets the live bag's difficulty and class.
  void setParamValue(float pa_diffculty, int pa_typeindex);
  /// Forgets the live bag, as at program start (a new run, or a test).
  static void resetForRun() { instance_.reset(); }

 private:
  static inline vt::Ref<BagController> instance_;
};
