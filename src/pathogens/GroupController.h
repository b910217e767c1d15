#pragma once

#include <string>
#include <vector>

#include "core/utils.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

class Antigenmind;

/// A pathogen group: collects up to `MAXCOUNTS` bacteria of one antigen type at its base.
/// Made by the commander from its group template; the commander assigns its type.
class GroupController : public vt::Component {
 public:
  /// Members in joining order; killed members stay listed (inactive).
  std::vector<vt::Ref<vt::GameObject>> antilist;
  /// The antigen type id the group serves; "" for an unselected group.
  std::string antigentype;
  /// The group serves the battle's type.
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

  /// Fills `organpositionlist` and looks up the commander.
  void start() override;

  /// Names the group, puts it at its base and applies the hard skirmish's attack period.
  void initOptions(const std::string& name, const vt::Vec3& location);
  /// Holds `MAXCOUNTS` or more entries.
  bool isFull() const { return static_cast<int>(antilist.size()) >= MAXCOUNTS; }
  /// The group admits members: state "" or "fulling".
  bool judgePeriod() const { return currentstate.empty() || currentstate == "fulling"; }
  /// Takes `mem` in while the group admits members; the first member starts "fulling".
  void AddMember(vt::GameObject* mem);
  /// Gives the group its antigen type.
  void selectEvent(const std::string& antiname);
  /// The random-order copy of any list.
  template <class T>
  std::vector<T> RandomSortList(const std::vector<T>& ListT) const {
    return utils::RandomSortList(ListT);
  }

 private:
  Antigenmind* commander();
};
