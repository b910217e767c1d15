#pragma once

#include "platform/core/Vec.h"
#include "platform/path/PathGrid.h"

// A stand-in battle map for benchmarks until the real layout exists: a walkable body
// silhouette (head, torso, arms, legs) inside the map bounds, with organ-sized holes and a few
// walls in it.
bool bodyMapWalkable(vt::Vec2 p);

// The map grid (x -20..20, y -40..40, cells of 0.25) built from bodyMapWalkable.
vt::PathGrid bodyMapGrid();
