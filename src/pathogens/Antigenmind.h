#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Identifiers.h"
#include "pathogens/AntigenTable.h"
#include "pathogens/Battlesetup.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/core/Vec.h"

class CancerRunner;

class VriusGenerality;
class virusRunner;

/// The pathogen commander on the antigen container ("antigen"), the parent of every pathogen.
/// It starts the battle (groups, set-up, the root pathogen), keeps the books of every pathogen
/// (alive table, dead pool, free lists, alive counts), commands them every `looptime`, judges
/// each type's period every 10 s and victory every second from 30 s on.
class Antigenmind : public vt::Component {
 public:
  using CellList = std::vector<vt::Ref<vt::GameObject>>;

  /// Alive table: the registered living pathogens of each type index, by instance id.
  std::map<int, AntigenTable> antigenlists;
  /// Dead pool: the killed pathogens of each type index, kept deactivated for reuse.
  std::map<int, AntigenTable> diedantilists;
  /// Free lists: bacteria of each type index that belong to no group; at most 200 each.
  std::vector<CellList> fobiddenArmy;
  /// Templates of the first pathogen of each type (set in the scene).
  const vt::Template* kesaprefab = nullptr;
  /// "campaign", "skirmish" or "tutorial"; set in the scene.
  std::string gamemode;
  const vt::Template* hivprefab = nullptr;
  const vt::Template* yiganprefab = nullptr;
  const vt::Template* kuangquanprefab = nullptr;
  const vt::Template* liuganprefab = nullptr;
  const vt::Template* lianqiuprefab = nullptr;
  const vt::Template* putaoprefab = nullptr;
  const vt::Template* shuyiprefab = nullptr;
  const vt::Template* youmenprefab = nullptr;
  const vt::Template* cancerprefab = nullptr;
  /// Template of a pathogen group (carries `GroupController`).
  const vt::Template* groupprefab = nullptr;
  /// Victory has been declared.
  bool haswin = false;
  /// Seconds since the last command cycle and since the last period watch.
  float frame = 0.0f;
  float periodframe = 0.0f;
  /// The root pathogen is placed and the timers run.
  bool startpolling = false;
  /// The victory panel (set in the scene); hidden at start.
  vt::Ref<vt::GameObject> win;
  /// The campaign or skirmish set-up on the same object, taken at start.
  vt::Ref<Battlesetup> stageconfig;
  vt::Ref<Battlesetup> btleFld;
  /// The last bacterium that reported itself "slacking".
  vt::Ref<vt::GameObject> currentslacking;
  /// Organ cells by tag: lungs, heart and stomach in scene order, intestine in random order.
  CellList lungcelllist;
  CellList heartcelllist;
  CellList stomachcelllist;
  CellList intestinecelllist;
  /// The six groups, in creation order.
  CellList grouplistmgr;
  /// The virus and cancer runners on the same object, taken when first needed.
  vt::Ref<virusRunner> runner;
  vt::Ref<CancerRunner> carunner;
  /// Seconds since the timers started (never reset) and since the last victory judgement.
  float loopvictoryjudge = 0.0f;
  float victory1loop = 0.0f;
  /// Period state of each type index: a one-entry list whose last entry is the state.
  std::vector<std::vector<std::string>> periodstack;
  /// Alive count of each type index: registrations minus kills.
  std::vector<int> antigencountslist;
  /// Registrations of each type index (first starts and revivals) since the battle began, and
  /// kills that took a living pathogen out of the alive table (the battle's books).
  std::array<int, 10> birthcounts{};
  std::array<int, 10> killcounts{};
  /// The type indexes this battle commands (none in the tutorial).
  std::vector<int> currentantigentypelist;
  /// Type index → type id.
  const std::array<std::string, 10> antigentypelist{
      std::string(Identifiers::kesa),   std::string(Identifiers::hiv),
      std::string(Identifiers::yigan),  std::string(Identifiers::kuangquan),
      std::string(Identifiers::liugan), std::string(Identifiers::lianqiu),
      std::string(Identifiers::putao),  std::string(Identifiers::shuyi),
      std::string(Identifiers::youmen), std::string(Identifiers::cancer)};

  /// Where killed pathogens are parked (map units; the pathogen keeps its z).
  static constexpr float parkx = 1.8f;
  static constexpr float parky = -32.2f;
  /// A type's free list holds at most this many bacteria; further ones go to groups.
  static constexpr size_t freelistcapacity = 200;

  /// Start-up: touch marker, frame rate, organ cells, tables, spawn locations, groups, set-up
  /// and the root pathogen, the victory panel.
  void start() override;
  /// The command cycle, the period watch and the victory judgement.
  void update() override;

  /// Registers a living pathogen (a new one starting, or one revived from the dead pool).
  void addAntigen(vt::GameObject* anti, const std::string& antigentype);
  /// Kills a registered pathogen: it is parked, deactivated and kept in the dead pool.
  /// `byselfdie` labels the cause ("selfdie" for a virus ending itself); nothing records it.
  void killAntigen(vt::GameObject* anti, const std::string& byselfdie);
  /// Places a bacterium in the first admitting group of its type, or marks it "slacking".
  void needAddToGroup(vt::GameObject* gb, const std::string& antigentype);
  /// Kills up to `thecounts` cancer cells; only in a cancer battle.
  void selfCancerkill(int thecounts);
  /// Activates `obj`.
  void invokerAlivediedBody(vt::GameObject* obj);
  void letitAlive(vt::GameObject* obj);
  /// The type index of an id, or -1.
  int getAntiIndex(const std::string& antigentype) const;
  /// Sets `currentslacking`.
  void slackingGroupApply(vt::GameObject* slackobj) { currentslacking = slackobj; }
  /// Sets `startpolling`.
  void polling() { startpolling = true; }
  /// Does nothing (organs that spawn their own cancer cells call it).
  void initCancerAntigenType(int /*index*/) {}

  /// Builds the ten per-type tables unless they exist.
  void initAntigentypelist();
  /// Creates the six groups at their spawn locations.
  void initGroupController();
  /// Creates the root pathogen of type index `antiindex` (truncated) and schedules its
  /// placement in 0.5 s.
  void initAntigenType(float antiindex);
  /// Gives the battle's type to the first four unselected groups.
  void selectGroup(int index);
  /// Places the root on its first host, then lets the timers run.
  void findHostPosition(int index, vt::GameObject* root);
  /// Puts a root virus inside a random cell of `list`.
  void setVirusRootAntigenInit(const CellList& list, VriusGenerality* vg,
                               vt::GameObject* rootantigen);
  /// Offers `currentslacking` to a group.
  void receiveSlacking();
  /// One order for every commanded type.
  void sendCommand();
  /// The order for one type index.
  void sendDifferentOrders(int index);
  /// Judges each type's period from its alive table.
  void watchPeriodChange();
  /// Declares victory when `counts` living pathogens are few enough; unlocks the next stage.
  void victoryJudge(int counts);

  /// The command period of this battle's set-up (0.5 s without one).
  float looptime() const;
  /// Living pathogens hanging directly under the container: children minus the dead pool.
  int livingcounts() const;
  /// The campaign stage of a scene: the first run of decimal digits in its name, or none.
  static std::optional<int> stageNumber(const std::string& name);

 private:
  virusRunner* Setrunner();
  CancerRunner* Setcarunner();
  int randomCellIndex(size_t count) const;
  void placeOnRandomCell(vt::GameObject* root, const CellList& cells);
};
