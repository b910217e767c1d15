#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Identifiers.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

/// The life state of one organ cell, on every organ cell object beside its organ's status
/// component. Every death and rebirth of the cell goes through `lifeController`.
///
/// The organ is read from the object: the six body organs by a word in its name ("lungcell",
/// "intestinecell", "stocell", "kidneycell", "heartcell", "livercell"), brain cells by their
/// tag (one of `celltypestag`).
class Baseorgancell : public vt::Component {
 public:
  /// Resource path of the dead mark's sprite, shared by every organ.
  static constexpr std::string_view deadmarksprite = "organcell/dead";

  /// The brain tags; a brain cell's index here is its brain function.
  static constexpr std::array<std::string_view, 5> celltypestag = Identifiers::braintags;

  /// The cell is dead.
  bool iskilled = false;
  /// A virus has chosen this cell as its host and is on its way.
  bool istarget = false;
  /// A virus has entered the cell.
  bool isinfected = false;
  /// The virus that entered the cell last, or none. A rebirth keeps it; the next virus to
  /// enter replaces it.
  vt::Ref<vt::GameObject> parasite;
  /// The cause given with the last life change ("bybullet", "bycell", "byvirus" or "").
  std::string killcategory;

  /// Shows the cell alive. When its sprites are painted (`livingsprite()` is in the sprite
  /// atlas) the cell is drawn by the `vt::SpriteRenderer` on its object, added if there is
  /// none; otherwise it keeps no picture.
  void awake() override;
  /// Adds the cell to the battle's `Bodycellmanager` and counts it alive in its organ's
  /// counter.
  void start() override;

  /// Whether the cell object's name contains `cellname`.
  bool isPramacell(std::string_view cellname) const;
  /// The cell's parent for `type` "0", else the parent's parent; null when there is none.
  vt::GameObject* getParent(std::string_view type) const;

  /// The one way a cell dies (`state` true) or is reborn (`state` false), with the cause
  /// `killtype`. Keeps the organ's alive counter exact and has the organ's controller
  /// re-evaluate synchronously, then shows or hides the dead mark; a death can release the
  /// virus hidden in the cell. A dead cell does not die again and a living cell is not reborn:
  /// both calls change nothing.
  void lifeController(bool state, std::string_view killtype);

  /// Whether the dead mark is shown (from a death until the next rebirth).
  bool deadmarkshown() const { return deadmark_; }
  /// Resource path of the living cell's sprite: "organcell/" followed by its organ word
  /// ("heartcell", ...) or, for a brain cell, its tag; "" for an object of no known organ.
  std::string livingsprite() const;

  /// The brain function of this cell's tag, or -1 for a body organ cell.
  int brainindex() const { return celltypeindex(tag()); }
  /// The brain function of `tag` (its index in `celltypestag`), or -1 for another tag.
  static int celltypeindex(std::string_view tag);

 private:
  void showDeadmark(bool shown);
  void reportToOrgan(bool died);
  void releaseParasite(std::string_view killtype);

  bool deadmark_ = false;
  vt::Ref<vt::SpriteRenderer> picture_;
};
