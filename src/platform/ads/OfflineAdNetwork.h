#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ads/RewardedVideo.h"

namespace vt {

/// The network the game ships: no connection, the "video" is a countdown panel drawn by the
/// game over the screen (`OfflineVideoPlayer`). It reports exactly what a network would: loaded
/// after a short wait, cached when it starts, reward reached and completed when the countdown
/// ends, closed when the player closes it (early or after the end). Set `loadError` to make
/// every load fail with that message.
class OfflineAdNetwork : public AdNetwork {
 public:
  /// Real seconds from load to the loaded report.
  float loadSeconds = 0.3f;
  /// Real seconds the countdown runs.
  float videoSeconds = 5.0f;
  /// When set, every load reports this error instead of loaded.
  std::optional<std::string> loadError;

  std::optional<std::string> initialise(const std::string& appId) override;
  std::unique_ptr<RewardedVideo> createRewardedVideo(const std::string& placementId) override;
  /// The application identifier it was initialised with ("" before).
  const std::string& appId() const { return appId_; }

 private:
  std::string appId_;
};

}  // namespace vt
