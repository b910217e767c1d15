#pragma once

#include <functional>
#include <span>
#include <string>

#include "body/Organcontroller.h"

/// What the stomach and the intestine add to the organ pattern: they fail below 0.1 (checked
/// after the bands on every evaluation, not inside a band), regenerate whatever `candivision`
/// holds, and may seed one cancer cell in a battle once their health has fallen far enough
/// (`generateCancercell`).
class Cancerorgan : public Organcontroller {
 public:
  /// Chance of a cancer cell per call of `generateCancercell` (a draw above 0.8).
  static constexpr float kCancerDraw = 0.8f;

  /// A band has opened the chance of a cancer cell.
  bool chancetogenerateCancercell = false;
  /// This organ has seeded its cancer cell (at most one per battle).
  bool hasgeratecancell = false;
  /// The object that parents every pathogen; found as "antigen" when not authored.
  vt::Ref<vt::GameObject> antigencontainer;
  /// The template of a cancer cell ("cancer"), taken when the controller starts.
  const vt::Template* cancerprefab = nullptr;
  /// Where the new cancer cell is handed to the pathogen commander (`initCancerAntigenType(9)`);
  /// the battle's builder sets it, since the commander is above the body. Unset: the cell is
  /// placed but not commanded.
  std::function<void(vt::GameObject& cancer)> oncancercell;
  /// Whether the battle takes an organ's cancer cell now (the battle's builder sets it: a battle
  /// that commands cancer cells). Unset: never.
  std::function<bool()> cancerwelcome;

  /// Takes the "cancer" template and the antigen container.
  void start() override;
  /// With probability 0.2, while the chance is open and the organ has not seeded one yet,
  /// places a new cancer cell at a randomly chosen cell of the organ. Returns it, or null.
  vt::GameObject* generateCancercell();

 protected:
  Cancerorgan(int index, Organprofile profile) : Organcontroller(index, profile) {}
  void onHealthdegreeChanged() override;
  void specialAction(const Symptomband& band) override;
  /// At the end of every regeneration period, while the battle takes cancer cells
  /// (`cancerwelcome`), tries `generateCancercell`.
  void onRegenerationPeriod() override;
};
