#pragma once

#include <string>

#include "platform/ads/RewardedVideo.h"
#include "platform/core/Ref.h"

class AdditionalAds;
class Battleoffer;

/// The battle video's listener: pauses the battle while the video plays and grants the
/// reward on close when the network reported the reward condition.
class VideoAdListener : public vt::RewardedVideoListener {
 public:
  /// The owner it reports to.
  vt::Ref<Battleoffer> tms;
  explicit VideoAdListener(Battleoffer* owner);
  void onAdLoaded() override;
  void onVideoCached() override;
  void onRewardVerify(const std::string& data) override;
  void onAdClose() override;
  void onError(const std::string& message) override;
};

/// The menu video's listener: the thank-you toast after the video.
class VideoAdListener2 : public vt::RewardedVideoListener {
 public:
  /// The owner it reports to.
  vt::Ref<AdditionalAds> tms;
  explicit VideoAdListener2(AdditionalAds* owner);
  void onAdLoaded() override;
  void onVideoComplete() override;
  void onAdClose() override;
  void onError(const std::string& message) override;
};
