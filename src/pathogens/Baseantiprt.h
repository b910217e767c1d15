#pragma once

#include <string>
#include <vector>

#include "body/Aooctarget.h"
#include "core/Identifiers.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

namespace vt {
class PathAgent;
}

/// What every pathogen shares: its antigen type, variation, command state and group link. It
/// registers the pathogen with the commander when it first starts, gives every newborn child a
/// variation derived from its parent's and applies what that variation does.
class Baseantiprt : public vt::Component, public Aooctarget {
 public:
  /// The object's instance id, taken when the component starts.
  int myid = 0;
  /// Aim mark of immune targeting; cleared on recycling.
  bool isaimed = false;
  /// The parent's variation type; "" for a first-generation pathogen.
  std::string parentvari;
  /// Variations a bacterium, a virus and a cancer cell can have.
  std::vector<std::string> varitiontypelist_b{Identifiers::variationtypes.begin(),
                                              Identifiers::variationtypes.end()};
  std::vector<std::string> varitiontypelist_v{std::string(Identifiers::common),
                                              std::string(Identifiers::aooc),
                                              std::string(Identifiers::dgrst)};
  std::vector<std::string> varitiontypelist_o{std::string(Identifiers::intelligent),
                                              std::string(Identifiers::aooc),
                                              std::string(Identifiers::dgrst)};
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
  /// Follow mode set by its group: "" or "followgroup".
  std::string followmode;
  /// Taken as a target by a B or T cell's detection area.
  bool markedbytb = false;
  /// Its group's object; none when free.
  vt::Ref<vt::GameObject> groupobj;
  /// Where it was last killed (map units).
  vt::Vec3 tempposition{};
  /// Its variation type.
  std::string varitiontype{Identifiers::common};
  /// Base path speed in map units per second, the reference for speed changes.
  float STATICMAXSPEED = 0.0f;
  /// Organ cells of the other organ an "aooc" pathogen targets, and that organ's cell tag.
  std::vector<vt::Ref<vt::GameObject>> aooclist;
  std::string aooctype;
  /// Its path agent, looked up on the same object when first needed (`Setpathagent`).
  vt::Ref<vt::PathAgent> pathagent;
  /// Cleared on recycling; no other use.
  float distance = 0.0f;
  /// "die" once killed.
  std::string sleeptype;
  /// The antigen type id, authored on each pathogen template.
  std::string antigentype;
  /// The antigen container (parent of every pathogen), looked up when first needed.
  vt::Ref<vt::GameObject> antigencontainer;

  /// Path speed every variation starts from (map units per second).
  static constexpr float basespeed = 0.4f;
  /// Corners A, B and C of the body rectangle in which bacteria may reproduce.
  static constexpr vt::Vec3 bodycornera{-5.21f, 2.86f, -0.02f};
  static constexpr vt::Vec3 bodycornerb{6.32f, 3.33f, -0.02f};
  static constexpr vt::Vec3 bodycornerc{6.5f, -33.1f, -0.02f};

  Baseantiprt() = default;
  /// A pathogen of the given antigen type id (as a template authors it).
  explicit Baseantiprt(std::string type) : antigentype(std::move(type)) {}

  /// The antigen type id, for the organ registry's "aooc" choice.
  const std::string& aoocAntigentype() const override { return antigentype; }
  /// Takes the "aooc" target organ's cells and cell tag.
  void aoocAssign(const std::vector<vt::Ref<vt::GameObject>>& cells, std::string celltag) override {
    aooclist = cells;
    aooctype = std::move(celltag);
  }

  /// Takes the instance id, registers the pathogen with the commander and finds its agent.
  /// A pathogen revived from the dead pool does not start again.
  void start() override;
  /// Offers a slacking pathogen to the commander every frame.
  void update() override;

  /// While "slacking", makes this object the commander's `currentslacking`.
  void slackingOffHandle();
  /// Sets `mystate`, `groupat` and `groupobj`.
  void changeCurrrentState(const std::string& state, const std::string& groupname,
                           vt::Ref<vt::GameObject> gobj);
  /// Called by a parent on the child it has just produced: links the child to this parent and
  /// assigns the child's variation from this pathogen's.
  void changeSonVarition(vt::GameObject* son);
  /// Chooses the variation list of this pathogen's kind and assigns its variation from
  /// `parenttypestate`, the parent's variation.
  void initVaritiontype(const std::string& parenttypestate);
  /// Assigns `varitiontype` for kind "b", "v" or "o", then shows its sprite and applies it.
  void handleVarition(const std::string& antigenbreed, const std::string& parenttypestate);
  /// Fewer than 10 pathogens of this antigen type are alive.
  bool judgeCountslessTen() const;
  /// Shows the sprite of the current variation ("varition/<name>/<name>_<suffix>").
  void changeVaritionSprite();
  /// Applies the current variation: base speed, and the effects of "intelligent", "velocity"
  /// and "aooc".
  void varitionBehaviorController();
  /// For a "velocity" pathogen, or any when `forall` is "yes": path speed = STATICMAXSPEED ×
  /// `value`.
  void changeMaxSpeed(float value, const std::string& forall);
  /// Sends a bacterium to a random kindling point (not in the tutorial).
  void intelligentSpecial();
  /// The reproduction-area test: inside the body rectangle or near a kindling point.
  bool canGenerateJudge() const;
  /// Within distance 3 of a kindling point.
  bool inGenerateArea() const;
  /// `m` lies in the rectangle with corners `ra`, `rb`, `rc` (`rd`, the fourth, is unused).
  static bool pointInRectangle(const vt::Vec3& m, const vt::Vec3& ra, const vt::Vec3& rb,
                               const vt::Vec3& rc, const vt::Vec3& rd);
  /// Moves the pathogen to world position `ps`; `type` labels the move for the log only.
  void positionSetter(const vt::Vec3& ps, const std::string& type);
  /// Shows or hides the pathogen's sprite.
  void renderSprite(bool render);
  /// Sets `tempposition`.
  void setTempposition(const vt::Vec3& ps) { tempposition = ps; }
  /// Clears the per-life data and puts the object back under the antigen container, free to
  /// move. Called by the commander's kill and on every child before its variation is given.
  void resetSomeDataForDeath();
  /// The path agent on this object, looked up when unset; null when it has none.
  vt::PathAgent* Setpathagent();
  void Setpathagent(vt::PathAgent* value);
  /// The antigen container, looked up through the scene registry when unset.
  vt::GameObject* Setantigencontainer();

  /// "b", "v" or "o": the kind read from the antigen type id.
  std::string kind() const;

 private:
  void takeNewAoocTarget();
  void takeParentAoocTarget();
};
