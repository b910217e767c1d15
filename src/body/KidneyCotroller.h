#pragma once

#include <span>
#include <string>

#include "body/Organcontroller.h"

/// The kidneys' controller, on the kidneys' common scene object; its cells are the children of
/// the left and the right kidney objects under it. Once its health has reached (0.1, 0.2] each
/// kidney's picture darkens by that kidney's own fraction of living cells, refreshed every 3 s.
/// The kidneys always regenerate.
class KidneyCotroller : public Organcontroller {
 public:
  /// Seconds between two refreshes of the kidney pictures.
  static constexpr float kMonitorSeconds = 3.0f;

  /// A whole organ (health 1) with notice row 6.
  KidneyCotroller();

  /// The cells of both kidneys in registration order (the registry's "kidney" list).
  CellList& kidneycelllist = cells();
  /// Size of `kidneycelllist`, at least 1.
  int& kidneycellconuts = cellcounts;
  /// The kidneys' name for their regeneration clock.
  float& fcounts = regeneratecircle;
  /// The two kidney objects (authored), parents of the kidney cells.
  vt::Ref<vt::GameObject> leftkidney;
  vt::Ref<vt::GameObject> rightkidney;
  /// The kidneys' pictures; when not authored, taken from the kidney objects at start.
  vt::Ref<vt::SpriteRenderer> lftspr;
  vt::Ref<vt::SpriteRenderer> rtspr;
  /// Each kidney's child objects in child order, collected when the controller starts.
  CellList lftkdncell;
  CellList rtkdncell;
  /// The kidney pictures follow their own fractions; goes true once, never back.
  bool startmonitor = false;
  /// Seconds towards the next refresh of the pictures.
  float monitor = 0.0f;

  /// Collects the kidneys' children and pictures.
  void start() override;
  /// Regeneration, then the pictures' refresh once `startmonitor`.
  void update() override;

  /// Sets both kidney pictures to the grey level of their own living fraction.
  void refreshPictures();

 protected:
  void specialAction(const Symptomband& band) override;
  void revive(vt::GameObject& cell) override;
};
