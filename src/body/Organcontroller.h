#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "body/Symptomband.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/render/SpriteRenderer.h"

/// An organ's fixed data: its bands (highest first), the text naming it as a defeat cause and
/// its alive counter in `Globaldatas` (null where the organ counts its cells itself).
struct Organprofile {
  std::span<const Symptomband> bands;
  const char* diecause = "";
  int* alivecounter = nullptr;
};

/// What the controllers of the heart, the lungs, the stomach, the liver and the kidneys and
/// the intestine share: the organ's cell list and health degree, its symptom bands (a table
/// per organ, evaluated when the health changes), the picture it darkens, the defeat panel it
/// raises and the regeneration of one dead cell every 20 s.
class Organcontroller : public vt::Component {
 public:
  /// A list of organ cell objects.
  using CellList = std::vector<vt::Ref<vt::GameObject>>;
  /// Seconds between two regenerations.
  static constexpr float kRegenerationSeconds = 20.0f;

  /// Fraction of the organ's cells alive (0..1); 1 for a whole organ.
  float health_degree = 1.0f;
  /// The organ's row in the symptom notice list (0 brain, 1 lungs, 2 heart, 3 liver,
  /// 4 stomach, 5 intestine, 6 kidneys).
  int organindex;
  /// The object carrying the `Noticecontroller`; none: no notices.
  vt::Ref<vt::GameObject> noticebox;
  /// The battle HUD object (the `Bodyhud`, the `Bodycontroller`); none: no defeat panel.
  vt::Ref<vt::GameObject> currentcanvas;
  /// The organ's picture, darkened near the end; none: nothing is darkened.
  vt::Ref<vt::SpriteRenderer> imgcomp;
  /// The defeat panel template handed to the HUD (may be null: the HUD has its own).
  const vt::Template* diepanel = nullptr;
  /// Regeneration is allowed (on the organs that consult it); goes false once, never back.
  bool candivision = true;
  /// Seconds (scaled) towards the next regeneration.
  float regeneratecircle = 0.0f;
  /// Size of the cell list, at least 1, as of the last recomputation.
  int cellcounts = 1;
  /// A band flagged `Firsttimeonly` has posted its notices once; later visits post none.
  bool hasgenerateHematemesis = false;

  /// Appends the organ cell `obj` to the organ's cell list. Called by the cell's status
  /// component when the cell starts; works before this component has started. Null is ignored.
  void injectLivercells(vt::GameObject* obj);
  /// Runs the regeneration clock (and, on the heart, its overload and arrest checks).
  void update() override;
  /// Recomputes the health from the organ's alive counter after a life change of one of its
  /// cells. Called by the cell's life change, synchronously.
  virtual void calculateLungcellCounts();

  /// The organ's cells in registration order; the registry hands out this very list.
  CellList& cells() { return organcells_; }
  /// Reads as `cells()`.
  const CellList& cells() const { return organcells_; }
  /// The fixed text naming this organ as the cause of a defeat ("" for an organ that names
  /// none).
  std::string diecause() const { return profile_.diecause; }

 protected:
  /// A whole organ whose notices go to row `index`, with its fixed data.
  Organcontroller(int index, Organprofile profile) : organindex(index), profile_(profile) {}

  /// health := `alive` / cell count, the count being the list size taken as 1 when empty.
  /// When the result differs from `health_degree` it is stored and `onHealthdegreeChanged`
  /// runs before this returns; an unchanged value does nothing. Returns the count used.
  int recomputeHealthdegree(int alive);

  /// Runs synchronously after every change of `health_degree`, inside the life change that
  /// caused it: evaluates the organ's bands (`evaluateBands`).
  virtual void onHealthdegreeChanged() { evaluateBands(health_degree); }
  /// Runs the band of `bands()` that holds `health`, if any.
  void evaluateBands(float health);
  /// The organ's own part of a band flagged `Special`.
  virtual void specialAction(const Symptomband& /*band*/) {}

  /// One frame of the regeneration clock: after 20 s, revives the first dead cell of the list
  /// when `mayRegenerate()`, and restarts the clock (also when none was dead).
  void regenerate(float deltaTime);
  /// Runs when a regeneration period ends, after the revival (nothing by default).
  virtual void onRegenerationPeriod() {}
  /// Whether the organ regenerates now; always by default.
  virtual bool mayRegenerate() const { return true; }
  /// Brings a dead cell back (`lifeController(false, "")` by default).
  virtual void revive(vt::GameObject& cell);

 private:
  CellList organcells_;
  Organprofile profile_;
};
