#pragma once

#include "app/RunOptions.h"

/// Whether a display can be opened for the windowed run.
bool windowAvailable();

/// Runs the game in a window until it is closed (or --frames have run). Returns the exit code.
int runWindowed(const RunOptions& options);
