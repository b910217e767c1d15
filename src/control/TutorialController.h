#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "control/TutorialSteps.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

namespace vt {
class RectTransform;
class Text;
}
class aiselect;

/// The tutorial's guide on "Canvas" of the tutorial scene: 22 steps, each with a dialog text,
/// a pointer aimed at what the step is about and a next button. Most later steps wait for the
/// player's action, which the code that sees it reports through `receiveMsg`; until then the
/// gestures, the selection of the two tutorial cells and the panels stay gated.
class TutorialController : public vt::Component {
 public:
  /// A value of a step record.
  using Value = std::variant<bool, int, float, std::string, vt::Vec2>;
  /// A step record: string keys to values ("name", "index", "des", "needshowpointter", ...).
  using Record = std::map<std::string, Value>;

  /// Number of steps.
  static constexpr int kSteps = 22;
  /// The fixed map point of step 16 (where the dendritic cell is sent).
  static constexpr vt::Vec2 kPutaoCenter = TutorialSteps::kCatchPoint;

  /// The current step, -1 before the first.
  int currentstep = -1;
  /// The 22 step records, at the position of their step number.
  std::vector<Record> stepdes;
  /// The dialog panel, its text and its next button.
  vt::Ref<vt::GameObject> dialogpanel;
  vt::Ref<vt::Text> dialogtext;
  vt::Ref<vt::GameObject> nextimg;
  /// The pointing arrow (a UI element anchored at the top-left of its full-screen parent).
  vt::Ref<vt::GameObject> pointer;
  /// Pictures of the arrow turned by 0, 45, ... 315 degrees (counter-clockwise, 0 points up);
  /// the one nearest the turn is shown.
  std::array<std::string, 8> pointersprites;
  /// The arrow's current turn about z, degrees.
  float pointerdeg = 0.0f;
  /// The target ring on the map (last step) and the multi-select hint (step 20).
  vt::Ref<vt::GameObject> circlemark;
  vt::Ref<vt::GameObject> multiselect;
  /// The HUD's multi-select button, handed over by the HUD and kept hidden until its step.
  vt::Ref<vt::GameObject> multis;
  /// The long-press circle "Toucher".
  vt::Ref<vt::GameObject> toucher;
  /// A UI object kept hidden during the tutorial (none when the HUD has nothing to hide).
  vt::Ref<vt::GameObject> shrinkcomp;
  /// The first macrophage, the first dendritic cell, the first pathogen and the lymph node.
  vt::Ref<vt::GameObject> firstmacph;
  vt::Ref<vt::GameObject> firstdentri;
  vt::Ref<vt::GameObject> firstanti;
  vt::Ref<vt::GameObject> lymph;
  /// Whether the last step has been reported done.
  bool finished = false;

  /// Per step, the scene path of the UI element the pointer points at ("" where the step
  /// aims at the map or shows no pointer). Set by the scene.
  std::array<std::string, kSteps> pointeraims;
  /// The fingertip that shows where to long-press empty ground at step 12.
  vt::Ref<vt::GameObject> longpresshint;
  /// A small ring on the map round the area step 16 accepts (0.3 around its point).
  vt::Ref<vt::GameObject> putaomark;
  /// Where that is: this far from the first macrophage, map units, unless the HUD, the dialog
  /// or the screen's edge is there; then the nearest pressable point around the macrophage.
  static constexpr vt::Vec2 kBlankOffset{1.6f, 1.2f};
  /// The least distance from that point to any immune cell (map units), and from it to the
  /// screen's edge or a HUD element (canvas units, a fingertip's half width).
  static constexpr float kBlankClearance = 1.2f;
  static constexpr float kBlankMargin = 40.0f;
  /// The dialog's two places: along the bottom, or under the top bar when what the step is
  /// about lies behind the bottom place (canvas units from the edge).
  float dialogbottom = 200.0f;
  float dialogtop = 220.0f;
  /// The dialog's least height; a longer text makes it taller (canvas units).
  float dialogheight = 200.0f;
  /// The camera size the guide brings the map to before a step that points at the map.
  static constexpr float kGuideSize = 6.5f;
  /// Seconds of real time the camera takes to get there.
  static constexpr float kGlideSeconds = 0.6f;
  /// Canvas units from the arrow's centre to its tip, and from the tip to the target.
  static constexpr float kTipReach = 45.0f;
  static constexpr float kTipGap = 4.0f;

  /// Each frame: keeps the arrow on its target however the camera or the layout moves, glides
  /// the camera, keeps the dialog clear of the target; after the end the camera glides to
  /// hold the pathogens that remain, and the target ring stays hidden.
  void update() override;
  /// The screen point (pixels) the current step points at, if any.
  std::optional<vt::Vec2> aimPoint() const;
  /// The arrow's tip on screen (pixels), while the arrow is shown.
  std::optional<vt::Vec2> pointerTip() const;
  /// The point of empty ground to long-press at step 12, in map units.
  vt::Vec2 blankPoint() const;
  /// Whether a long press at map point `point` lands on open map, clear of every immune cell.
  bool pressableBlank(vt::Vec2 point) const;

  /// Fetches the long-press circle, marks the two tutorial cells, builds the records, shows
  /// step 0 and switches off what the first steps must not use.
  void start() override;

  /// The player did what the step asks: false moves to the next step, true ends the tutorial.
  void receiveMsg(bool islast);
  /// The next button: "uiclick", then moves on where the step allows it.
  void handleClickOfNext();
  /// Moves on from the current step by its rules; `autotrigger` is true for a report.
  void setInstructionIndex(bool autotrigger);
  /// Shows the current step: pointer, aim, hint, ring, text and next button.
  void renderTheinstruct();
  /// Shows or hides one of the named parts ("shrinkcomp" always hides, "movemap" switches the
  /// map gestures).
  void disableMethods(const std::string& type, bool value);
  /// Stores the HUD's multi-select button and hides it.
  void Setmultis(vt::GameObject* ms);
  /// The current step.
  int getCurrentStep() const { return currentstep; }
  /// The first macrophage goes for the first pathogen.
  void setFirstKill();
  /// Turns `p` by `rtatdeg` and anchors it `offset` above the screen point of `target` (of
  /// the step-16 map point when null).
  void changePointTransform(vt::GameObject* p, float rtatdeg, vt::GameObject* target, float offset);
  /// A y in reference units from the bottom to one from the top anchor of the pointer's parent.
  float coordinatesConvert(float yvalue) const;
  /// Builds the 22 step records from the translation table.
  void initInstruction();
  /// The first macrophage is "tu-ma", the first dendritic cell "tu-de".
  void setsLymphCellType();
  /// Names the first macrophage "Macrophages" and the first dendritic cell "Dendritic".
  void fixCellName();

  /// Whether record `r` holds `key`.
  static bool has(const Record& r, const std::string& key) { return r.count(key) > 0; }
  /// The bool under `key` (false when absent).
  static bool flag(const Record& r, const std::string& key);

 private:
  // The map point a step aims at (lymph node, first units, the step-16 point, the ring).
  std::optional<vt::Vec3> mapAim() const;
  void placePointer();
  void placeDialog();
  void fitDialog(vt::RectTransform& rect, float k);
  void placeLongPressHint();
  void chooseBlankPoint();
  void startGlide(vt::Vec3 focus);
  void glide(float seconds);
  void showThePathogens();
  vt::Vec2 pointerDirection() const;
  float canvasScale() const;

  std::optional<vt::Vec2> blank_;

  struct Fitted {
    std::string text;
    int width = 0;
  } fitted_;

  struct Glide {
    bool on = false;
    float elapsed = 0.0f;
    vt::Vec3 from, to;
    float fromsize = 0.0f, tosize = 0.0f;
  } glide_;

  aiselect* selectionOf(vt::GameObject* cell) const;
  bool isSelected(vt::GameObject* cell) const;
  void turnPointer(float degrees);
  static void show(vt::GameObject* object, bool on);
};
