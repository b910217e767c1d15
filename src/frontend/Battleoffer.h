#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vt {
class RewardedVideo;
}

/// The battle's video offers on "Canvas": when a medicine lacks money or an immune cell lacks
/// protein, the offer panel proposes a video for 200 money or 20 protein (unless today's
/// battle offers are used up). The battle pauses while the video plays; the reward comes on
/// close, only when the network reported the reward condition.
class Battleoffer : public vt::Component {
 public:
  /// Reward of a money and of a protein video.
  static constexpr float kMoney = 200.0f;
  static constexpr float kProtein = 20.0f;

  std::string adappid;
  std::string rewardVideoPosId;
  std::string customdata;
  /// The offer panel, made from the template "adpanel" under "Canvas/Panel".
  vt::Ref<vt::GameObject> adscomp;
  std::shared_ptr<vt::RewardedVideo> rewardVideoAd;
  bool isLoaded = false;
  /// The network reported the reward condition for the current video.
  bool isqualified = false;
  bool volumeOn = true;

  /// Makes the panel (hidden), initialises the network and takes the HUD's short-of-money
  /// hook.
  void start() override;
  /// Offers `type` ("money" or "protein") unless today's battle offers are used up.
  void offer(const std::string& type);
  /// Whether today's battle marker is set.
  bool judgeToMaxViewCounts() const;
  /// A new video with a new listener, and asks it to load.
  void loadrewardVideo();
  /// Plays the video once loaded.
  void ShowRewardVideoAd();
  /// Adds the reward of the panel's offer kind: 200 money for "money", else 20 protein.
  void grantReward();
  /// The offer kind on the panel ("" without one).
  std::string awardstype() const;
};
