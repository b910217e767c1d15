#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The life state of one organ cell. Every death and rebirth of an organ cell goes through
/// `lifeController`, which keeps the per-organ alive counters exact.
class Baseorgancell : public vt::Component {
 public:
  /// The cell is dead.
  bool iskilled = false;
  /// A virus has chosen this cell as its host and is on its way.
  bool istarget = false;
  /// A virus has entered the cell.
  bool isinfected = false;
  /// The virus that entered the cell; a rebirth does not clear it.
  vt::Ref<vt::GameObject> parasite;
  /// The cause given with the last life change.
  std::string killcategory;
  /// The five brain tags; the index is the brain function type.
  std::vector<std::string> celltypestag{"wordcell", "sportscell", "viewcell", "mindcell",
                                        "feelingcell"};

  /// Registers the cell with the body's cell list and counts it alive in its organ's counter.
  void start() override;

  /// The cell object's name contains `cellname`.
  bool isPramacell(const std::string& cellname) const;
  /// "0": the cell's parent; anything else: the parent's parent. Null when there is none.
  vt::GameObject* getParent(const std::string& type) const;
  /// `state` true: the cell dies (a dead cell cannot die again); false: it is reborn.
  /// `killtype` is the cause ("bybullet", "bycell", "byvirus" or "").
  void lifeController(bool state, const std::string& killtype);

  /// The brain function index of this cell's tag, or -1 for a body organ cell.
  int brainindex() const;
};
