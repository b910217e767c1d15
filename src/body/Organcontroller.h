#pragma once

#include <cstddef>

#include "platform/core/Component.h"

/// What the controllers of the heart, the lungs, the stomach, the liver, the kidneys and the
/// intestine share: the organ's health degree and its row in the symptom notices, and the
/// recomputation that follows a life change of one of the organ's cells.
class Organcontroller : public vt::Component {
 public:
  /// Fraction of the organ's cells alive (0..1); 1 for a whole organ.
  float health_degree = 1.0f;
  /// The organ's row in the symptom notice list (0 brain, 1 lungs, 2 heart, 3 liver,
  /// 4 stomach, 5 intestine, 6 kidneys).
  int organindex;

 protected:
  /// A whole organ whose notices go to row `index`.
  explicit Organcontroller(int index) : organindex(index) {}

  /// health := `alive` / cell count, the count being `cells` taken as 1 when there are none.
  /// When the result differs from `health_degree` it is stored and `onHealthdegreeChanged`
  /// runs before this returns; an unchanged value does nothing. Returns the count used.
  int recomputeHealthdegree(int alive, std::size_t cells);

  /// Runs synchronously after every change of `health_degree`, inside the cell's life change
  /// that caused it. The organ's symptom bands, picture darkening and defeat check plug in
  /// here (on the heart also its rate); until they do, the health is only stored.
  virtual void onHealthdegreeChanged() {}
};
