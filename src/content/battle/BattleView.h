#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control/TutorialSteps.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

namespace vt {
class Engine;
class GameObject;
class SpriteRenderer;
}  // namespace vt
class Antigenmind;
class Bodycontroller;
class StageConfiguation;
class Thecelltable;
class TutorialController;

/// The kind of enemy a battle is against.
enum class EnemyClass { Unknown, Bacteria, Virus, Cancer };

/// How a battle stands: still running, won, or lost.
enum class BattleOutcome { Running, Victory, Defeat };
/// The report's word for an outcome: "running", "victory", "defeat".
std::string_view outcomeName(BattleOutcome outcome);

/// One typed read model of the battle in the active scene, for the code above the rules (the
/// app's autoplayer): the scene's look-ups are made once, when the view is made for a battle,
/// and every read is a plain value. Positions are map units.
class BattleView {
 public:
  /// Looks up the battle's parts in the active scene.
  explicit BattleView(vt::Engine& engine);

  /// Whether the scene is a battle with its commander, its cell book and its HUD.
  bool battle() const;
  /// The stage's opening notice panel; null when the stage has none.
  vt::GameObject* noticePanel() const;
  /// The battle has been won, or the body has failed.
  bool won() const;
  bool defeated() const;
  /// The first offer panel (a rewarded video) that is up; null when none.
  vt::GameObject* offerPanel() const;

  /// The pathogen type id the battle was announced with: the stage notice's, or the skirmish
  /// class's pick; "" when unknown.
  std::string announcedEnemy() const;
  /// The class of a pathogen type id ("b_...", "v_...", "o_...").
  static EnemyClass enemyClassOf(std::string_view typeId);

  /// The HUD's figures.
  float money() const;
  float protein() const;
  float temperature() const;
  float heartbeat() const;

  /// A living pathogen: where it stands, its type id and its picture (null when it has none).
  struct Pathogen {
    vt::Vec2 world;
    std::string type;
    const vt::SpriteRenderer* picture = nullptr;
  };
  std::vector<Pathogen> pathogens() const;

  /// One of the player's living immune cells.
  struct Cell {
    int id = 0;
    vt::Vec2 world;
    /// Behaviour type: "macrophage", "naturalkiller", "dendritic", "bcellpty", "tcellpty".
    std::string type;
    /// A dendritic cell that shows its marker dot.
    bool carrier = false;
  };
  std::vector<Cell> cells() const;

  /// An organ's field of cells (the brain as one), in a fixed order.
  struct OrganCell {
    vt::Vec2 world;
    bool alive = true;
  };
  struct Organ {
    std::string key;
    std::vector<OrganCell> cells;
  };
  std::vector<Organ> organs() const;

  /// The lymph node's place.
  std::optional<vt::Vec2> lymphNode() const;

  /// A medicine panel row: its scene path, its dose count and its mark.
  struct MedicineRow {
    std::string path;
    int count = 0;
    bool marked = false;
  };
  std::optional<MedicineRow> medicineRow(const std::string& id) const;
  /// The scene path of the immune cell panel's entry for `name` ("Bcell", ...).
  static std::string immuneEntry(const std::string& name);
  /// The price tables: a medicine's money, an immune cell's protein (none when unknown).
  static std::optional<float> medicinePrice(const std::string& id);
  static std::optional<float> cellPrice(const std::string& name);

  /// The report's gauges: pathogens alive now and the health of the worst organ (1 without
  /// organs); none without a commander.
  struct Gauges {
    int pathogens = 0;
    float worstHealth = 1.0f;
  };
  std::optional<Gauges> gauges() const;

  /// The medicine books per medicine id: doses held in the panel's rows, used (taken by the use
  /// stack) and bought (held + used: a refunded dose leaves the row).
  struct MedicineBooks {
    std::map<std::string, int> held;
    std::map<std::string, int> used;
    std::map<std::string, int> bought;
  };
  MedicineBooks medicineBooks() const;

  /// The tutorial as its player meets it: the step (one of TutorialSteps), the places it points
  /// at (none while the
  /// thing is absent or hidden), and its buttons' scene paths.
  struct Tutorial {
    int step = -1;
    std::optional<vt::Vec2> macrophage;
    std::optional<vt::Vec2> pathogen;
    std::optional<vt::Vec2> dendritic;
    bool dendriticSelected = false;
    std::optional<vt::Vec2> lymph;
    std::optional<vt::Vec2> ring;
    std::string next;
    std::string multiSelect;
  };
  /// The tutorial that still waits for its player; none when there is none.
  std::optional<Tutorial> tutorial() const;

 private:
  vt::Engine* engine_;
  vt::Ref<vt::GameObject> antigen_;
  vt::Ref<vt::GameObject> canvas_;
  vt::Ref<vt::GameObject> camp_;
  vt::Ref<Antigenmind> mind_;
  vt::Ref<StageConfiguation> stage_;
  vt::Ref<Bodycontroller> body_;
  vt::Ref<TutorialController> tutorial_;
  vt::Ref<Thecelltable> book_;
};
