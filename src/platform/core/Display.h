#pragma once

namespace vt {

/// Whether a window can be opened on this machine (a display server answers).
bool displayAvailable();

}  // namespace vt
