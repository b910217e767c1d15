#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/ResourceRegistry.h"

class Antigenmind;
class Baseantiprt;

/// A cancer cell's behaviour ("o_cancer"). It stays where it is born, crushes the organ cells
/// under it shortly after it is activated and multiplies in place; the first "aooc" cell of a
/// line first migrates to its target organ, and its "aooc" children to a cell of that organ.
/// One `process` call from the cancer runner is one command step.
class Canceract : public vt::Component {
 public:
  /// Living cancer cells at or above this number are thinned and start no batch.
  static constexpr int MAX_cancer = 800;
  /// How many cells the commander removes when the cap is reached.
  static constexpr int thinning = 50;

  /// Cleared at each activation; not read by the behaviour.
  bool isrootanti = false;
  /// A batch of births is pending.
  bool buildingstart = false;
  /// Not read by the behaviour.
  int allgeneratecounts = 2;
  /// Births done in the current batch.
  int callbackcounts = 0;
  /// The cancer template (owned by the resource registry).
  const vt::Template* theresults = nullptr;
  /// "" (settled), "inpathfinding" (migrating) or "reached" (arrived).
  std::string movingstate;
  /// Not read by the behaviour.
  std::string names;
  /// Not read by the behaviour.
  float raycasttime = 0.0f;
  /// The commander, taken in `superInit`.
  vt::Ref<Antigenmind> antigenmind;
  /// "standingby"; not read by the behaviour.
  std::string virusstate = "standingby";
  /// Its base component, taken in `superInit`.
  vt::Ref<Baseantiprt> bst;
  /// An organ cell for `killTarget`; nothing sets it.
  vt::Ref<vt::GameObject> target;

  /// Every activation (new or back from the pool): `superInit` 0.1 s later. Births that an
  /// earlier life scheduled are dropped.
  void onEnable() override;

  /// Resets the cell's state, then starts its first migration (after 0.1 s more in a campaign)
  /// and crushes the organ cells under it 0.5 s later.
  void superInit();
  /// `firstAoocToOrganAction`, run 0.1 s after `superInit` in a campaign.
  void init() { firstAoocToOrganAction(); }
  /// The first "aooc" cell of its line runs to its target organ's aim point.
  void firstAoocToOrganAction();
  /// Migrates: to the aim point of its target organ when `isaoocroot`, else to a random cell
  /// of that organ. A cell with nowhere to go stays and counts as arrived.
  void Moving(bool isaoocroot);
  /// Kills every organ cell whose collider contains the cell's position ("bycell").
  void extrusionOrganCell();
  /// Sets `movingstate`.
  void changeMoveingstate(const std::string& state) { movingstate = state; }
  /// One command step: reproduce, migrate or (at the cap) have the commander thin the cells.
  void process();
  /// Starts a batch: GENERATECOUNTS births spread over two seconds.
  void product();
  /// One birth of the pending batch (the delayed call "generateDetail").
  void generateDetail();
  /// Kills `target` ("bycell") when it is set.
  void killTarget();

 private:
  int aliveCancer() const;
  bool inDecline() const;
};
