#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/ui/Rect.h"

class BattleView;
namespace vt {
class Engine;
class GameObject;
}  // namespace vt

/// What a player sees of a battle in one frame: the units on screen and out of the fog, the
/// HUD's figures, which panels are up and where the buttons are. Positions are map units for
/// units and screen pixels (origin bottom-left, y up) for the interface.
class AutoplayEyes {
 public:
  /// One of the player's immune cells.
  struct Cell {
    /// The cell's run-unique id (a player tells its cells apart by where it left them).
    int id = 0;
    vt::Vec2 world;
    /// Behaviour type: "macrophage", "naturalkiller", "dendritic", "bcellpty", "tcellpty".
    std::string type;
    /// A dendritic cell that shows its marker dot.
    bool carrier = false;
    bool onScreen = false;
  };

  /// A pathogen in sight, and what its looks tell: its type id ("b_lianqiu", "v_kesa", ...).
  struct Pathogen {
    vt::Vec2 world;
    std::string type;
  };

  /// Reads the battle through `view`. `screenOnly`: the pathogens are those drawn on screen,
  /// not every one out of the fog.
  AutoplayEyes(vt::Engine& engine, const BattleView& view, bool screenOnly = false)
      : engine_(engine), view_(view), screenOnly_(screenOnly) {}
  /// The battle as the game holds it.
  const BattleView& view() const { return view_; }

  /// Whether a battle with its HUD is on screen.
  bool inBattle() const;
  /// The stage notice is up and fully open (its close button can be pressed).
  bool noticeOpen() const;
  /// The stage notice is up, opening or open.
  bool noticeUp() const;
  /// The notice's close button's scene path.
  std::optional<std::string> noticeClose() const;
  /// The battle is over: the victory or the defeat panel is up.
  bool battleOver() const;
  /// An offer panel (rewarded video) is up; its cancel button's scene path.
  std::optional<std::string> offerCancel() const;
  /// The immune cell panel or the medicine panel is open.
  bool immunePanelOpen() const;
  bool medicinePanelOpen() const;
  /// The pause panel is up.
  bool pausePanelOpen() const;

  /// The pathogen type id the battle was announced with: the stage notice's, or the skirmish
  /// class's pick; "" when unknown.
  std::string announcedEnemy() const;
  /// The HUD's figures.
  float money() const;
  float protein() const;
  float temperature() const;
  float heartbeat() const;

  /// Pathogens a player can see: on the map area of the screen and not under the fog.
  std::vector<Pathogen> visiblePathogens() const;
  /// An organ as its field of cells shows it: where it lies and how much of it is alive.
  struct Organ {
    std::string tag;
    vt::Vec2 centre;
    float health = 1.0f;
    /// The share of its cells on the map area of the screen, and the living share of those.
    float onScreen = 0.0f;
    float shownHealth = 1.0f;
  };
  /// Every organ (the brain as one), in a fixed order.
  std::vector<Organ> organs() const;
  /// The player's living immune cells (all of them; `onScreen` says which are seen).
  std::vector<Cell> cells() const;
  /// The lymph node's place on the map.
  std::optional<vt::Vec2> lymphNode() const;

  /// Screen size in pixels.
  vt::Vec2 screen() const;
  /// The part of the screen where the map shows: below the top bars, with a margin.
  vt::Rect mapArea() const;
  /// Map point to screen pixel, through the battle camera.
  vt::Vec2 toScreen(vt::Vec2 world) const;
  /// The camera's map position and half-height (its zoom, as the picture shows it).
  vt::Vec2 cameraPosition() const;
  float cameraSize() const;

  /// The centre of the UI element at `path` when it is shown and is itself what a press there
  /// reaches (not covered, not clipped away); none otherwise.
  std::optional<vt::Vec2> pressable(std::string_view path) const;
  /// Two points near the map area's bottom-left and top-right corners where fingers reach the
  /// map: the corners of a selection rectangle over everything on screen.
  std::optional<std::pair<vt::Vec2, vt::Vec2>> selectionCorners() const;
  /// The same within `within` (screen pixels).
  std::optional<std::pair<vt::Vec2, vt::Vec2>> selectionCorners(const vt::Rect& within) const;
  /// Whether a press at `at` reaches the map (no interface element takes it).
  bool onMap(vt::Vec2 at) const;
  /// A medicine row's dose count and mark, as the row shows them.
  int medicineCount(const std::string& id) const;
  /// The scene path of a medicine row; none when the panel has no such row.
  std::optional<std::string> medicineRow(const std::string& id) const;
  bool medicineMarked(const std::string& id) const;
  /// The immune cell panel offers an entry for `name` ("Bcell", "Tcell", ...).
  bool panelOffers(const std::string& name) const;
  /// Prices as the open panels print them: a medicine row's money, an immune cell entry's
  /// protein; none while the panel is closed or the entry absent.
  std::optional<float> shownMedicinePrice(const std::string& id) const;
  std::optional<float> shownCellPrice(const std::string& name) const;
  /// The text the HUD's symptom line shows now ("" between symptoms or when there are none).
  std::string symptomLine() const;

 private:
  vt::GameObject* canvas() const;
  vt::Engine& engine_;
  const BattleView& view_;
  bool screenOnly_ = false;
};
