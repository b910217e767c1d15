/*
 * Holds the authored organ fields and turns each into a fixed list of cell positions. A hexagonal
 * grid is laid over the field, the points nearest the centre are kept, and these are put into
 * reading order. The brain goes one step further and is cut into five bands from left to right. No
 * randomness is involved, so the same field gives the same positions in the same order.
 */
#include "content/body/OrganLayout.h"

#include <algorithm>
#include <cmath>

const OrganLayout::Field OrganLayout::brain{"Brain", {0.5f, 0.79f}, 3.4f, 2.6f, 0.36f, 200};
const OrganLayout::Field OrganLayout::leftlung{"leftlung", {-2.02f, -6.01f}, 1.5f, 2.3f, 0.4f, 60};
const OrganLayout::Field OrganLayout::rightlung{"rightlung", {3.1f, -6.14f}, 1.5f, 2.3f, 0.4f, 60};
const OrganLayout::Field OrganLayout::heart{"Heart", {0.52f, -8.57f}, 1.3f, 1.3f, 0.3f, 60};
const OrganLayout::Field OrganLayout::stomach{"Stomach", {3.64f, -18.46f}, 1.6f, 1.9f, 0.38f, 60};
const OrganLayout::Field OrganLayout::liver{"Liver", {-1.19f, -16.17f}, 2.6f, 1.7f, 0.4f, 80};
const OrganLayout::Field OrganLayout::leftkidney{
    "leftkidney", {-1.62f, -21.42f}, 0.9f, 1.3f, 0.33f, 30};
const OrganLayout::Field OrganLayout::rightkidney{"rightkidney", {2.62f, -22.0f}, 0.9f,
                                                  1.3f,          0.33f,           30};
const OrganLayout::Field OrganLayout::intestine{"Intestine", {1.07f, -27.27f}, 3.2f, 2.2f, 0.45f,
                                                100};

std::vector<vt::Vec2> OrganLayout::cellPositions(const Field& field) {
  struct Candidate {
    vt::Vec2 at;
    float reach;
  };
  std::vector<Candidate> candidates;
  // A hexagonal grid centred on the field, wide enough to hold `count` points.
  float rowstep = field.spacing * std::sqrt(3.0f) / 2.0f;
  // The grid runs this many steps to both sides of the centre, which is far more than needed: the
  // brain gets 6.8 / 0.36, rounded up to 19, plus 4, so 23 columns each way.
  int columns = static_cast<int>(std::ceil(field.radiusx * 2.0f / field.spacing)) + 4;
  int rows = static_cast<int>(std::ceil(field.radiusy * 2.0f / rowstep)) + 4;
  for (int row = -rows; row <= rows; ++row) {
    // Odd rows shift by half a step to make the hexagonal pattern; testing against 0 also works
    // for negative rows, where the remainder is -1.
    float offset = (row % 2 != 0) ? field.spacing / 2.0f : 0.0f;
    for (int column = -columns; column <= columns; ++column) {
      vt::Vec2 at{field.centre.x + static_cast<float>(column) * field.spacing + offset,
                  field.centre.y + static_cast<float>(row) * rowstep};
      float dx = (at.x - field.centre.x) / field.radiusx;
      float dy = (at.y - field.centre.y) / field.radiusy;
      // Squared elliptical distance: 1 lies on the field's edge. Squaring keeps the order, so no
      // root is needed.
      candidates.push_back({at, dx * dx + dy * dy});
    }
  }
  // Mirrored grid points can tie; a stable sort keeps them in grid order, so the choice at the
  // cut-off is repeatable.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.reach < b.reach; });
  candidates.resize(std::min(candidates.size(), static_cast<size_t>(field.count)));
  std::vector<vt::Vec2> out;
  for (const Candidate& c : candidates) out.push_back(c.at);
  std::sort(out.begin(), out.end(), [](vt::Vec2 a, vt::Vec2 b) {
    // Heights closer than 1e-4 count as one row, which is tiny beside the distance between rows.
    if (std::abs(a.y - b.y) > 1e-4f) return a.y > b.y;
    return a.x < b.x;
  });
  return out;
}

std::array<std::vector<vt::Vec2>, 5> OrganLayout::brainPositions() {
  std::vector<vt::Vec2> all = cellPositions(brain);
  // Stable, so cells with equal x stay ordered from the top when a band boundary falls among them.
  std::stable_sort(all.begin(), all.end(), [](vt::Vec2 a, vt::Vec2 b) { return a.x < b.x; });
  std::array<std::vector<vt::Vec2>, 5> bands;
  for (size_t i = 0; i < all.size(); ++i) {
    // Cells 0 to 39 go to band 0 and 160 to 199 to band 4; the cap sends any surplus to the last
    // band instead of past the array.
    bands[std::min<size_t>(i / braincellsperfunction, 4)].push_back(all[i]);
  }
  // Sorting by x lost the row order, so each band is put back into it.
  for (auto& band : bands) {
    std::sort(band.begin(), band.end(), [](vt::Vec2 a, vt::Vec2 b) {
      if (std::abs(a.y - b.y) > 1e-4f) return a.y > b.y;
      return a.x < b.x;
    });
  }
  return bands;
}
