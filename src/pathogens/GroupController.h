#pragma once

#include <string>
#include <vector>

#include "core/utils.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

class Antigenmind;

namespace vt {
class Collider2D;
class PathAgent;
}  // namespace vt

/// A pathogen group: collects up to `MAXCOUNTS` bacteria of one antigen type at its base,
/// marches them to an organ its type favours (members near the group ride along, the others
/// walk), and there hands out one attack order per `looptime`. Made by the commander from its
/// group template; the commander assigns its type. The object carries a path agent of its own
/// and a trigger area that counts arrivals at the base.
class GroupController : public vt::Component {
 public:
  /// Members in joining order; killed members stay listed (inactive).
  std::vector<vt::Ref<vt::GameObject>> antilist;
  /// The antigen type id the group serves; "" for an unselected group.
  std::string antigentype;
  /// The group serves the battle's type; an unselected group does nothing.
  bool selected = false;
  /// Trigger entries counted at the base while "fulling".
  int membergathered = 0;
  /// Group state: "", "fulling", "gathering", "pathfinding", "attacking".
  std::string currentstate;
  /// Seconds spent "fulling", since the last attack order and since the last march check.
  float gatheringtime = 0.0f;
  float attacklooping = 0.0f;
  float pathfindinglooping = 0.0f;
  /// "group" + k, k = 0..5.
  std::string groupname;
  /// Member capacity.
  int MAXCOUNTS = 100;
  /// The group base (its spawn location), map units.
  vt::Vec3 groupposition{};
  /// Members that have arrived at the target, in arrival order.
  std::vector<vt::Ref<vt::GameObject>> reachedAntigen;
  /// The group is holding back from a crowded target.
  bool brakenow = false;
  /// Members that ride along with the group.
  std::vector<vt::Ref<vt::GameObject>> followlist;
  /// The commander, looked up at scene path "antigen" when first needed.
  vt::Ref<Antigenmind> atgmd;
  /// Living members / MAXCOUNTS at the last check.
  float aliverate = 0.0f;
  /// The current target, map units.
  vt::Vec3 thetgts{};
  /// The nine organ centres, filled when the component starts.
  std::vector<vt::Vec3> organpositionlist;
  /// Attack period in seconds (0.8 in a hard skirmish).
  float looptime = 0.5f;

  /// Seconds of gathering after which the group marches, however few it holds.
  static constexpr float gatheringlimit = 90.0f;
  /// Seconds between march checks.
  static constexpr float pathfindingperiod = 6.0f;
  /// Squared distance within which a member rides along with the march.
  static constexpr float ridedistance2 = 3.1506f;
  /// z of the group while it stands at its base or marches.
  static constexpr float groupz = -10.0f;

  /// Stops the group's own agent from turning it; fills the organ centres.
  void start() override;
  /// The three state checks ("fulling", "pathfinding", "attacking"), only when selected.
  void update() override;
  /// Counts arrivals at the base while "fulling"; the hundredth starts the march.
  void onTriggerEnter2D(vt::Collider2D& other) override;

  /// Names the group, puts it at its base and applies the hard skirmish's attack period.
  void initOptions(const std::string& name, const vt::Vec3& location);
  /// Holds `MAXCOUNTS` or more entries.
  bool isFull() const { return static_cast<int>(antilist.size()) >= MAXCOUNTS; }
  /// The group admits members: state "" or "fulling".
  bool judgePeriod() const { return currentstate.empty() || currentstate == "fulling"; }
  /// Takes `mem` in while the group admits members and sends it to the base; the first
  /// member starts "fulling".
  void AddMember(vt::GameObject* mem);
  /// Gives the group its antigen type.
  void selectEvent(const std::string& antiname);
  /// A member's path agent has arrived: it joins `reachedAntigen`.
  void injectReachedAnti(vt::GameObject* member);

  /// The march: riders near the group are carried, the others walk to the target.
  void actionStart();
  /// A target organ centre of the group's type at height `z`; the origin for other types.
  vt::Vec3 targetSetting(float z);
  /// One of the organ centres at `organlist` (indexes 0..8), picked at random, at height `z`.
  vt::Vec3 getVByOrganList(const std::vector<int>& organlist, float z);
  /// The group has arrived: it attacks, and its riders are set down at the target.
  void startAttacking();
  /// Frees a rider's rigid body and puts it back under the antigen container.
  void releaseConstrain(vt::GameObject* gb);
  /// One attack order: the first living member that has arrived takes one command step.
  void sendCommand();
  /// Calls the behaviour of the group's type on `obj` with an order from its group.
  void handleDifferentAntitype(vt::GameObject* obj);
  /// Resets the group to idle at its base when fewer than a tenth of its members live.
  void needDissolve();
  /// While "fulling": puts a group that has left its base back there.
  void gotoBase();
  /// Holds the march back when two other groups already attack its target.
  void brakeBlock();
  /// Switches the group's own path agent and trigger area on or off.
  void disablePathagentandCollider(bool value);
  /// "gathering": every living member is sent back to the base.
  void startAsseble();
  /// Switches `obj`'s path agent off and stops it.
  void disablePathagentWhenEntered(vt::GameObject* obj);
  /// The random-order copy of any list.
  template <class T>
  std::vector<T> RandomSortList(const std::vector<T>& ListT) const {
    return utils::RandomSortList(ListT);
  }

  /// The organ centre indexes a group of `type` marches to.
  static std::vector<int> organsOf(const std::string& type);
  /// Living members of `antilist` (each entry counted).
  int livingcount() const;

 private:
  Antigenmind* commander();
  vt::PathAgent* agent();
  void sendToBase(vt::GameObject& member);
};
