#pragma once

#include <vector>

#include "platform/path/PathGrid.h"

// Plain A* as a textbook writes it, the yardstick for the path benchmark: a binary heap
// (std::priority_queue), an octile heuristic, per-search arrays, 8 neighbours with no corner
// cutting, no shortcut and no smoothing. Writes the cells from start to goal; returns the
// length in cell units or -1.
float textbookAStar(const vt::PathGrid& grid, int start, int goal, std::vector<int>& cells);
