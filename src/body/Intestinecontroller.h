#pragma once

#include "body/Cancerorgan.h"

/// The intestine's controller, on the intestine's scene object; its cells are its children.
/// Its (0.2, 0.4] band posts its notices only the first time it is reached in a battle.
class Intestinecontroller : public Cancerorgan {
 public:
  /// A whole organ (health 1) with notice row 5.
  Intestinecontroller();

  /// The intestine's organ cells in registration order (the registry's "intestine" list).
  CellList& intestinecelllist = cells();
  /// Size of `intestinecelllist`, at least 1.
  int& itstncellcounts = cellcounts;
};
