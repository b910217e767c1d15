#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/ResourceRegistry.h"

class Antigenmind;
class Baseantiprt;

/// The scheme the four bacteria share. A bacterium does nothing on its own frame tick: one
/// `process` call from the commander or its group is one command step, in which it may start a
/// reproduction batch, wander toward a cell of its target organs and fire one projectile. The
/// types differ in their home organs and in the draws that decide each action.
class Bacteriaact : public vt::Component {
 public:
  using CellList = std::vector<vt::Ref<vt::GameObject>>;

  /// Cleared on each activation; no bacterium behaviour reads it.
  bool isrootanti = false;
  /// A reproduction batch is pending.
  bool buildingstart = false;
  /// No bacterium behaviour reads it.
  int allgeneratecounts = 2;
  /// Births done in the pending batch.
  int callbackcounts = 0;
  /// The antigen container (parent of all pathogens).
  vt::Ref<vt::GameObject> antigencontainer;
  /// The template of this bacterium type, from the template registry; owned by the registry.
  const vt::Template* theresults = nullptr;
  /// The projectile template of this type, authored on the bacterium template.
  const vt::Template* bulletprfb = nullptr;
  /// "standingby"; no bacterium behaviour reads it.
  std::string virusstate = "standingby";
  /// Set when the component has started.
  bool finishinit = false;

  /// Fills the container, the home organ lists and the type's template.
  void start() override;
  /// On every activation after the start (a revival from the pool too): back to idle.
  void onEnable() override;

  /// One command step, given the type's alive count and "yes" when a group gives the order.
  void process(int currentallivecounts, const std::string& bygroup);
  /// Starts a reproduction batch: GENERATECOUNTS births spread evenly over two seconds.
  void product();
  /// One birth of the pending batch (run as the delayed call "generateDetail").
  void generateDetail();

  /// This bacterium's `Baseantiprt`, looked up on first use.
  Baseantiprt* Setbst();
  /// The antigen type id of this behaviour.
  const std::string& antigentype() const { return antigentype_; }

 protected:
  explicit Bacteriaact(std::string antigentype);

  /// Fills the type's home organ lists from the commander and the organ controllers.
  virtual void fillHomeLists(Antigenmind& mind) = 0;
  /// The type's template from the template registry.
  virtual const vt::Template* loadTemplate() const = 0;
  /// The home list to wander in this step (may take draws of its own).
  virtual const CellList& chooseTargets() = 0;
  /// The type's conditions on the step's draw `r`, the alive count `c`, whether the bacterium
  /// is "intelligent" (`i`) and whether its group gave the order (`g`).
  virtual bool reproductionDraw(float r, int c, bool i, bool g) const = 0;
  virtual bool wanderCondition(float r, int c, bool i, bool g) const = 0;
  virtual bool fireCondition(float r, int c, bool i, bool g) const = 0;
  /// Helicobacter decides reproduction first and reproduces after wandering and firing, and an
  /// empty target list only skips its wander.
  virtual bool reproducesLast() const { return false; }

  /// The commander, looked up through the scene registry.
  Antigenmind* commander() const;

 private:
  void wander(const CellList& targets);
  void fire();
  size_t aliveOfType() const;
  bool inDecline() const;

  std::string antigentype_;
  int antigenindex_;
  vt::Ref<Baseantiprt> bst_;
};
