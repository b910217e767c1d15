/*
 * Keeps sounds by id, records the accepted requests and, while a device is set, passes them to the
 * mixer under its lock. Recipes become clips when a device arrives or when clip() asks, so playing
 * on a device does not have to synthesise. The wanted loops and the volume are kept apart from the
 * mixer, which lets setDevice restore them on a new device.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"

namespace vt {

void AudioSystem::addClip(const std::string& id, AudioClip clip, float gain) {
  clips_[id] = {std::make_shared<const AudioClip>(std::move(clip)), nullptr, gain};
}

void AudioSystem::addClip(const std::string& id, std::function<AudioClip()> make, float gain) {
  Entry& entry = clips_[id] = {nullptr, std::move(make), gain};
  // Qualified because the parameter `make` hides the member function. With a device set, play
  // hands over the clip as it stands, so it must be made now.
  if (device_) AudioSystem::make(entry);
}

void AudioSystem::make(Entry& entry) {
  if (entry.clip) return;
  // An empty recipe gives an empty clip rather than null, so the entry counts as made and is not
  // tried again.
  entry.clip = std::make_shared<const AudioClip>(entry.make ? entry.make() : AudioClip{});
  entry.make = nullptr;
}

const AudioClip* AudioSystem::clip(const std::string& id) {
  auto it = clips_.find(id);
  if (it == clips_.end()) return nullptr;
  make(it->second);
  return it->second.clip.get();
}

size_t AudioSystem::madeCount() const {
  return static_cast<size_t>(std::count_if(clips_.begin(), clips_.end(), [](const auto& entry) {
    return entry.second.clip != nullptr;
  }));
}

bool AudioSystem::hasClip(const std::string& id) const { return clips_.count(id) > 0; }

std::vector<std::string> AudioSystem::clipIds() const {
  std::vector<std::string> ids;
  for (const auto& [id, entry] : clips_) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

void AudioSystem::record(const std::string& id, PlayedSound::Kind kind) {
  // Dropping the front before the push keeps the record at 4096 entries at most.
  if (played_.size() >= kRecordLimit) played_.erase(played_.begin());
  Engine* engine = Engine::exists() ? &Engine::current() : nullptr;
  played_.push_back({engine ? engine->time().unscaledTime : 0.0,
                     engine ? engine->time().frameCount : 0, id, kind});
}

bool AudioSystem::play(const std::string& id) {
  auto it = clips_.find(id);
  if (it == clips_.end()) return false;
  record(id, PlayedSound::Kind::Play);
  if (device_) {
    device_->lock();
    mixer_.play(id, it->second.clip, it->second.gain, false);
    device_->unlock();
  }
  return true;
}

bool AudioSystem::playLoop(const std::string& id) {
  auto it = clips_.find(id);
  if (it == clips_.end()) return false;
  record(id, PlayedSound::Kind::Loop);
  // Remembered without a device too, so setDevice can start the loop later and looping() answers
  // the same in a headless run.
  loops_.insert(id);
  if (device_) {
    device_->lock();
    // Stop and play share one lock, so the sound thread cannot mix between them. One-shots of the
    // same id end here as well.
    mixer_.stop(id);
    mixer_.play(id, it->second.clip, it->second.gain, true);
    device_->unlock();
  }
  return true;
}

void AudioSystem::stop(const std::string& id) {
  record(id, PlayedSound::Kind::Stop);
  loops_.erase(id);
  if (device_) {
    device_->lock();
    mixer_.stop(id);
    device_->unlock();
  }
}

void AudioSystem::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (device_) device_->lock();
  mixer_.setVolume(volume_);
  if (device_) device_->unlock();
}

void AudioSystem::setDevice(AudioDevice* device) {
  // The old device may still be pulling frames, so its voices are cleared under its own lock.
  // One-shots are lost, while `loops_` stays for the next device.
  if (device_) {
    device_->lock();
    mixer_.stopAll();
    device_->unlock();
  }
  device_ = device;
  if (!device_) return;
  // Synthesised before taking the device's lock, so the sound thread never waits for it.
  for (auto& [id, entry] : clips_) make(entry);
  device_->lock();
  mixer_.setVolume(volume_);
  // Loops that were asked for before the device came keep playing on it.
  for (const std::string& id : loops_) {
    auto it = clips_.find(id);
    if (it != clips_.end()) mixer_.play(id, it->second.clip, it->second.gain, true);
  }
  device_->unlock();
}

}  // namespace vt
