#pragma once

#include <memory>
#include <string>

#include "platform/ads/RewardedVideo.h"

/// Asking the advertising network for a rewarded video, the same way on every screen.
namespace Videorequest {
/// A new video of `placementId` reporting to `listener`, muted unless `volumeOn`, with the
/// verification user "UserId" and `customdata`; it is asked to load.
std::shared_ptr<vt::RewardedVideo> load(const std::string& placementId,
                                        std::shared_ptr<vt::RewardedVideoListener> listener,
                                        bool volumeOn, const std::string& customdata);
}  // namespace Videorequest
