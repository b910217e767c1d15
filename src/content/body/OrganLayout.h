#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Vec.h"

/// Where the organ cells sit: one elliptical field of cells per organ part around its organ
/// centre. Authored values, in map units.
class OrganLayout {
 public:
  /// One field: its centre, half-axes, the spacing of its hexagonal cell grid and the number
  /// of cells.
  struct Field {
    const char* name;
    vt::Vec2 centre;
    float radiusx;
    float radiusy;
    float spacing;
    int count;
  };

  /// Cells per brain function (word, sport, view, mind, feeling).
  static constexpr int braincellsperfunction = 40;
  /// z of every organ cell.
  static constexpr float cellz = 0.0f;

  /// The brain as one field of 5 × 40 cells.
  static const Field brain;
  static const Field leftlung;
  static const Field rightlung;
  static const Field heart;
  static const Field stomach;
  static const Field liver;
  static const Field leftkidney;
  static const Field rightkidney;
  static const Field intestine;

  /// The field's cell positions, `count` of them: the grid points nearest to the centre (by
  /// elliptical distance), listed row by row from the top, left to right.
  static std::vector<vt::Vec2> cellPositions(const Field& field);
  /// The brain's cells by function: five vertical bands of 40, word on the left.
  static std::array<std::vector<vt::Vec2>, 5> brainPositions();
};
