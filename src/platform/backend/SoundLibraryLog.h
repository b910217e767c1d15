#pragma once

namespace vt {

/// Stops the system sound library (ALSA) from printing its own lines on stderr, as it does
/// for every missing card; the audio device reports a failure in one line of its own. Safe to
/// call more than once and where the library is absent.
void quietSoundLibrary();

}  // namespace vt
