#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The lungs as one organ, on the scene object that holds both lungs (each with its
/// `Lungcontroller`). Its health is what the rest of the battle reads for the lungs.
class Lungmanager : public vt::Component {
 public:
  /// Every active scene object tagged "lungcell", collected when this component starts. The
  /// organ registry hands out this very list, so it sees the cells even when it started first.
  std::vector<vt::Ref<vt::GameObject>> lungcelllist;
  /// The lungs' health: `Globaldatas::aliveLungCellCounts` over the size of `lungcelllist`
  /// (taken as 1 when empty); 1 until the first recomputation.
  float health_degree = 1.0f;
  /// The lungs' row in the symptom notice list.
  int organindex = 1;
  /// The left lung's object (authored); the lungs' notices will go through its controller.
  vt::Ref<vt::GameObject> leftlung;

  /// Collects the lung cells by tag.
  void start() override;

  /// Recomputes `health_degree` and returns it. Called by a lung's controller after every
  /// life change of a lung cell, synchronously.
  float calculateHealthdegree();

 protected:
  /// Runs on every recomputation, changed or not, before `calculateHealthdegree` returns. The
  /// lungs' symptom bands, the end of their regeneration and their defeat check plug in here;
  /// until they do, the health is only stored.
  virtual void onHealthdegreeEvaluated() {}
};
