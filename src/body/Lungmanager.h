#pragma once

#include <string>

#include "body/Organcontroller.h"

/// The lungs as one organ, on the scene object that holds both lungs (each with its
/// `Lungcontroller`). Its health is what the rest of the battle reads for the lungs; its bands
/// run on every recomputation, changed or not, and its `candivision` gates both lungs'
/// regeneration. The lungs regenerate lung by lung, not here.
class Lungmanager : public Organcontroller {
 public:
  /// Notice row 1.
  Lungmanager();

  /// Every active scene object tagged "lungcell", collected when this component starts (the
  /// registry's "LUNG" list; it sees the cells even when it started first).
  CellList& lungcelllist = cells();
  /// The left lung's object (authored); the lungs' notices and defeat go through its
  /// controller's `noticebox` and `currentcanvas` unless this component has its own.
  vt::Ref<vt::GameObject> leftlung;

  /// Collects the lung cells by tag.
  void start() override;
  /// Nothing per frame: each lung keeps its own regeneration clock.
  void update() override {}

  /// `health_degree` := `Globaldatas::aliveLungCellCounts` over the size of `lungcelllist`
  /// (taken as 1 when empty), then the bands; returns the health. Called by a lung's
  /// controller after every life change of a lung cell, synchronously.
  float calculateHealthdegree();

 protected:
  /// Runs on every recomputation, changed or not: the lungs' bands.
  virtual void onHealthdegreeEvaluated();
};
