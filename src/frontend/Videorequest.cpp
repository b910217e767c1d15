/*
 * Creates a rewarded video, configures it and starts loading it. The listener, mute and
 * verification data are set before `load()`, so they are in place when its first event arrives.
 */
#include "frontend/Videorequest.h"

#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"

std::shared_ptr<vt::RewardedVideo> Videorequest::load(
    const std::string& placementId, std::shared_ptr<vt::RewardedVideoListener> listener,
    bool volumeOn, const std::string& customdata) {
  std::shared_ptr<vt::RewardedVideo> video =
      vt::AdService::of(vt::Engine::current()).network().createRewardedVideo(placementId);
  video->setListener(std::move(listener));
  if (!volumeOn) video->setMute(true);
  video->setServerSideVerification("UserId", customdata);
  video->load();
  return video;
}
