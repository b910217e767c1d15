#pragma once

namespace vt {

/// A sound output that pulls frames from the audio system's mixer on its own thread. The
/// audio system calls lock / unlock around every change to the mixer.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Samples per second the device plays.
  virtual int sampleRate() const = 0;
  virtual void lock() = 0;
  virtual void unlock() = 0;
};

}  // namespace vt
