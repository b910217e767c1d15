#pragma once

#include <memory>
#include <string>

#include "frontend/MenuOffer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vt {
class RewardedVideo;
}

/// The menu's video offer on "Canvas" of the stage list and the skirmish setup: the first
/// press that would start a battle shows the offer panel once per visit, unless today's menu
/// offers are used up; a video watched there brings a thank-you toast.
class AdditionalAds : public MenuOffer {
 public:
  /// The network's application and placement identifiers (configuration; the offline network
  /// needs none).
  std::string adappid;
  std::string rewardVideoPosId;
  /// The server-side verification's custom data (configuration).
  std::string customdata;
  /// The offer panel (carries `AdspanelController`).
  vt::Ref<vt::GameObject> adscomp;
  /// The offer kind of this screen: "menu_compain" or "menu_skirmish".
  std::string awtp;
  /// The video plays with sound.
  bool volumeOn = true;
  /// The current video, made on every confirm.
  std::shared_ptr<vt::RewardedVideo> rewardVideoAd;
  /// The network reported the video loaded.
  bool isLoaded = false;
  /// The panel has been shown on this visit.
  bool hasshow = false;

  void start() override;
  /// Initialises the network; an error is logged and the screen goes on.
  void initAd();
  /// Sets the panel's offer kind, raises it above the screen shortly after, and hides it.
  void initAdsComponent();
  /// Moves the panel to the last place among its siblings.
  void laterSetAsLastSibling();
  /// Whether today's menu marker is set.
  bool judgeToMaxViewCounts() const;
  /// Shows the panel and sets `hasshow`.
  void adsComponentShowControll();
  /// A new video with a new listener, muted unless `volumeOn`, and asks it to load.
  void loadrewardVideo();
  /// Plays the video once loaded.
  void ShowRewardVideoAd();
  /// Hides the panel; the thank-you toast 0.5 s later.
  void showThanks();
  /// The thank-you toast.
  void sayThankyou();
  /// The press that would start a battle: shows the panel (first press of the visit, offers
  /// left today), or holds back while the panel is up.
  bool intervene() override;
};
