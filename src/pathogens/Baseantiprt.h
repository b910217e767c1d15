#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

/// What every pathogen shares: its antigen type, variation, command state and group link. It
/// registers the pathogen with the commander when it first starts.
class Baseantiprt : public vt::Component {
 public:
  /// The object's instance id, taken when the component starts.
  int myid = 0;
  /// Aim mark of immune targeting; cleared on recycling.
  bool isaimed = false;
  /// The parent's variation type; "" for a first-generation pathogen.
  std::string parentvari;
  /// Variations a bacterium, a virus and a cancer cell can have.
  std::vector<std::string> varitiontypelist_b{"common", "intelligent", "velocity", "aooc", "dgrst"};
  std::vector<std::string> varitiontypelist_v{"common", "aooc", "dgrst"};
  std::vector<std::string> varitiontypelist_o{"intelligent", "aooc", "dgrst"};
  /// The one of the three lists that fits this pathogen's kind.
  std::vector<std::string> currentvaritionlist;
  /// Instance id of the macrophage whose tentacle holds it; 0 = none.
  int mcellmarkedid = 0;
  /// The organ channel registry object, looked up when first needed.
  vt::Ref<vt::GameObject> channel;
  /// The parent pathogen; none for a first-generation pathogen.
  vt::Ref<vt::GameObject> parentanti;
  /// Command state: "" free, "assembling" in a group, "slacking" no group had room.
  std::string mystate;
  /// Name of its group; "" when none.
  std::string groupat;
  /// Follow mode set by its group; "" when none.
  std::string followmode;
  /// Taken as a target by a B or T cell's detection area.
  bool markedbytb = false;
  /// Its group's object; none when free.
  vt::Ref<vt::GameObject> groupobj;
  /// Where it was last killed (map units).
  vt::Vec3 tempposition{};
  /// Its variation type.
  std::string varitiontype = "common";
  /// Base path speed in map units per second, the reference for speed changes.
  float STATICMAXSPEED = 0.0f;
  /// Organ cells of the other organ an "aooc" pathogen targets, and that organ's cell tag.
  std::vector<vt::Ref<vt::GameObject>> aooclist;
  std::string aooctype;
  /// Cleared on recycling; no other use.
  float distance = 0.0f;
  /// "die" once killed.
  std::string sleeptype;
  /// The antigen type id, authored on each pathogen template.
  std::string antigentype;
  /// The antigen container (parent of every pathogen), looked up when first needed.
  vt::Ref<vt::GameObject> antigencontainer;

  Baseantiprt() = default;
  /// A pathogen of the given antigen type id (as a template authors it).
  explicit Baseantiprt(std::string type) : antigentype(std::move(type)) {}

  /// Takes the instance id and registers the pathogen with the commander.
  void start() override;
  /// Offers a slacking pathogen to the commander every frame.
  void update() override;

  /// While "slacking", makes this object the commander's `currentslacking`.
  void slackingOffHandle();
  /// Sets `mystate`, `groupat` and `groupobj`.
  void changeCurrrentState(const std::string& state, const std::string& groupname,
                           vt::Ref<vt::GameObject> gobj);
  /// Moves the pathogen to world position `ps`; `type` labels the move for the log only.
  void positionSetter(const vt::Vec3& ps, const std::string& type);
  /// Sets `tempposition`.
  void setTempposition(const vt::Vec3& ps) { tempposition = ps; }
  /// Clears the per-life data and puts the object back under the antigen container.
  void resetSomeDataForDeath();
  /// Shows or hides the pathogen's picture.
  void renderSprite(bool render);
  /// The antigen container, looked up through the scene registry when unset.
  vt::GameObject* Setantigencontainer();
};
