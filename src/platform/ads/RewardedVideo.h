#pragma once

#include <memory>
#include <optional>
#include <string>

namespace vt {

/// What a rewarded video reports, in the order a network reports it: loaded, cached (about to
/// play), reward condition reached, completed, closed; or an error with the network's message.
class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;
  /// The video is loaded and can be shown.
  virtual void onAdLoaded() {}
  /// The video is cached and starts playing.
  virtual void onVideoCached() {}
  /// The player watched long enough for the reward; `data` is the network's reward data.
  virtual void onRewardVerify(const std::string& /*data*/) {}
  /// The video played to its end.
  virtual void onVideoComplete() {}
  /// The player closed the video (after its end or early).
  virtual void onAdClose() {}
  /// Loading or playing failed with the network's message.
  virtual void onError(const std::string& /*message*/) {}
};

/// One rewarded video of a placement: set its listener, load, then show once loaded.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  /// The listener every report goes to (kept alive by the video).
  virtual void setListener(std::shared_ptr<RewardedVideoListener> listener) = 0;
  /// Plays without sound.
  virtual void setMute(bool muted) = 0;
  /// The server-side verification options sent with the reward.
  virtual void setServerSideVerification(const std::string& userId,
                                         const std::string& customData) = 0;
  /// Starts loading; the listener hears loaded or error.
  virtual void load() = 0;
  /// Plays the loaded video; nothing before it is loaded.
  virtual void show() = 0;
};

/// An advertising network: initialised once with an application identifier, it makes
/// rewarded videos for a placement identifier.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  /// Initialises the network; an error text when it cannot be used.
  virtual std::optional<std::string> initialise(const std::string& appId) = 0;
  /// A new rewarded video of `placementId`.
  virtual std::unique_ptr<RewardedVideo> createRewardedVideo(const std::string& placementId) = 0;
};

}  // namespace vt
