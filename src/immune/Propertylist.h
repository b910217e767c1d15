#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The fixed figures of one immune cell kind; every cell of the kind reads the same record.
struct Propertylist {
  /// The kind's index (0 macrophage .. 4 T cell).
  int32_t index = 0;
  /// Production time figure, seconds; the production queue uses its own interval.
  float generatetime = 0.0f;
  /// Attack strength figure; damage is carried by the projectiles.
  float killpower = 0.0f;
  /// Base top speed, world units per second (times the cell's speed rate).
  float speed = 0.0f;
  /// Count figure; the production queue sets no cap.
  int32_t maxcounts = 0;
  /// Touch radius of one cell, world units (added to the tap tolerance).
  float radius = 0.0f;
  /// Life span in seconds: the cell schedules its `Die` call this long after it starts.
  float lifetime = 0.0f;
  /// Starting health.
  float blood = 0.0f;
  /// Reach figure, world units; the dendritic antenna measures its stretch against it.
  float firedistance = 0.0f;
  /// T cell search reach figure: infected organ cells within `particularfd` × 0.2.
  float particularfd = 0.0f;
  /// Organ cell tags whose cells the cell collects at start for the T cell's search.
  std::vector<std::string> organcelltag{"livercell"};
};
