#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/core/Vec.h"

/// The lymph node (tag "lymph", beside its `Cellfactory`): a tap sends selected marker
/// carriers home or opens the immune cell panel for this node; it raises finished cells next to
/// itself and learns the markers that dendritic cells bring back.
class lymphbig : public vt::Component {
 public:
  /// The lymph node's name.
  std::string lymphname;
  /// The immune cell panel.
  vt::Ref<vt::GameObject> immunepanelobj;
  /// The battle UI root (carries the HUD).
  vt::Ref<vt::GameObject> canvas;
  /// The parent of raised cells (carries the immune cell book).
  vt::Ref<vt::GameObject> immunecellcamp;
  /// The five cell templates, copied from the template container at start.
  const vt::Template* Mprefab = nullptr;
  const vt::Template* Nprefab = nullptr;
  const vt::Template* Dprefab = nullptr;
  const vt::Template* Tprefab = nullptr;
  const vt::Template* Bprefab = nullptr;
  /// The panel is open for this lymph node.
  bool inbuild = false;
  /// The objects tagged "mult", collected when the panel opens.
  std::vector<vt::Ref<vt::GameObject>> multlist;

  void start() override { initImmuneCellPrefab(); }
  /// Taps on the node: a press of the primary pointer over its collider, released soon and
  /// near where it began, with no second finger meanwhile (a drag or a pinch that starts on
  /// the node is the map's).
  void update() override;
  /// The longest press that is still a tap, seconds of real time.
  static constexpr float kTapSeconds = 0.5f;
  /// How far a tap may wander, as a share of the screen width.
  static constexpr float kTapSlop = 0.03f;

  /// Copies the five cell templates from "Prefabcontainer".
  void initImmuneCellPrefab();
  /// A tap on the lymph node.
  void regsterClicks();
  /// Sends selected dendritic cells that carry a marker to the node; whether any was sent.
  bool judgeCurrentHasCapturedMHCmolecule();
  /// Lets cells move again (a delayed call of that name).
  void setCellCanmove();
  /// Learns marker `mhc` and has the production queue announce it.
  void analyseMHCTogenerateBT(const std::string& mhc);
  /// Raises one finished cell of kind `index` next to the node.
  void generate(int index);

 private:
  bool overNode(vt::Vec2 screen) const;
  bool pressing_ = false;
  vt::Vec2 pressedAt_;
  float pressSeconds_ = 0.0f;
};
