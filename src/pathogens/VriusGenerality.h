#pragma once

#include <string>
#include <vector>

#include "body/Hostedvirus.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/ResourceRegistry.h"

class Antigenmind;
class Baseantiprt;

/// What the four virus behaviours share. A virus looks for a free host cell of its home organ
/// (of its target organ when it is "aooc"), walks there, hides inside, and on its orders
/// produces a batch of children, after which it dies with its host. It does nothing on its own
/// frame tick: one `process` call from the virus runner is one command step.
class VriusGenerality : public vt::Component, public Hostedvirus {
 public:
  using CellList = std::vector<vt::Ref<vt::GameObject>>;

  /// A type's living viruses at or above this number start no batch.
  static constexpr int MAX_virus = 1200;

  /// The battle's first virus, placed in its host by the commander; it never searches.
  bool isrootanti = false;
  /// The first virus's name, set by the commander; not read by the behaviour.
  std::string names;
  /// The type id of this virus type, set when the component starts.
  std::string specialname;
  /// Not read by the behaviour.
  std::string testwayhasgo = "无";
  /// Cleared on re-activation; not read by the behaviour.
  bool isinmindcell = false;
  /// "standingby" (no host), "inpathfinding" (on its way) or "insidewaitingorder" (hidden).
  std::string virusstate = "standingby";
  /// "pathfinding" while it travels to a host; "" otherwise.
  std::string instruct;
  /// Its host organ cell; none when it has none.
  vt::Ref<vt::GameObject> host;
  /// Not read by the behaviour.
  bool moving = false;
  /// The template of this virus type (owned by the resource registry).
  const vt::Template* theresults = nullptr;
  /// Births done in the current batch.
  int callbackcounts = 0;
  /// Not read by the behaviour.
  int allgeneratecounts = 2;
  /// It has arrived at its host.
  bool reachhost = false;
  /// Not read by the behaviour.
  bool inproducting = false;
  /// The commander, taken when the component starts.
  vt::Ref<Antigenmind> atmd;
  /// "organcell" (the host dies at the end of a batch) or "immucell" (the host is let go).
  std::string hosttype = "organcell";
  /// Drawn at start by coxsackie and rabies; not read by the behaviour.
  bool usenearby = false;
  /// Candidate host cells, searched in order.
  CellList templiverlist;
  /// A batch of births is pending.
  bool buildingstart = false;
  /// Not read by the behaviour.
  std::string taskstate;
  /// The component has been enabled once.
  bool finishinit = false;
  /// Its base component, looked up on first use (`Setprt`).
  vt::Ref<Baseantiprt> btp;
  /// Not read by the behaviour.
  bool isawake = true;

  /// Takes its type id, the commander, its template and its candidate hosts.
  void start() override;
  /// Back from the dead pool: forgets its last life. Then marks the component enabled once.
  void onEnable() override;

  /// One command step: update the state, then reproduce inside the host or search for one.
  void process();
  /// Brings `virusstate` up to date from the host and returns it; `trigger` labels the cause
  /// for the log only ("byprocess", "hostdie" or "").
  std::string setCurrentVirusState(const std::string& trigger) override;
  /// Shows (`state` true) or hides the virus: its sprite and its object's active flag. Hiding
  /// marks its `sleeptype` "incell".
  void setActiveState(bool state);
  /// Sets `instruct`.
  void setInstruct(const std::string& code) { instruct = code; }
  /// Chooses `host`: the first candidate that is neither targeted, killed nor infected.
  void findHost();
  /// Searches, and walks to the host found (marking it targeted so no other virus takes it).
  void gotoHost();
  /// Starts a batch: GENERATECOUNTS births spread over one second.
  void product();
  /// One birth of the pending batch (the delayed call "generateDetail"); the last one ends the
  /// mother and her host.
  void generateDetail();
  /// The base component on the same object, looked up when unset.
  Baseantiprt* Setprt();
  /// Whether the organ cell object `cell` is alive and holds a living virus that entered it.
  static bool holdsVirus(const vt::GameObject& cell);

 protected:
  explicit VriusGenerality(std::string type) : type_(std::move(type)) {}

  /// The home host cells of this type, or null when it chooses them at each search.
  virtual const CellList* homeList() = 0;
  /// The template of this virus type, from the template registry.
  virtual const vt::Template* loadTemplate() const = 0;
  /// Type fields taken at start (the organ controller it stores, `usenearby`).
  virtual void initTypeFields() {}
  /// Fills the candidate hosts at start (coxsackie waits 0.1 s in a campaign).
  virtual void startTempList() { initTempList(); }
  /// Candidate hosts of this search (influenza chooses them anew).
  virtual void chooseSearchList() {}
  /// Whether reaching the host clears `instruct` (rabies, coxsackie).
  virtual bool clearsInstructOnArrival() const { return false; }
  /// Fills `templiverlist` from `aooclist` or the home list.
  void initTempList();
  /// Living viruses of this type (the commander's alive table).
  int aliveOfType() const;

 private:
  bool inDecline() const;
  void endBatch();

  std::string type_;
};
