#pragma once

#include "body/Cancerorgan.h"

/// The stomach's controller, on the stomach's scene object; its cells are its children. Some
/// of its bands add to the notices already listed instead of replacing them.
class stomachcontroller : public Cancerorgan {
 public:
  /// A whole organ (health 1) with notice row 4.
  stomachcontroller();

  /// The stomach's organ cells in registration order (the registry's "stomach" list).
  CellList& stocelllist = cells();
  /// Size of `stocelllist`, at least 1.
  int& stocellcounts = cellcounts;
};
