/*
 * Puts a video offer between a start press on a menu and the battle it would start. start()
 * readies the network and the hidden panel, and intervene() then answers the presses. A confirm on
 * the panel comes back from AdspanelController to loadrewardVideo(), whose listener is given this
 * component. hasshow spends the visit's one offer, and isLoaded keeps playback back until the
 * video has loaded.
 */
#include "frontend/AdditionalAds.h"

#include "frontend/AdspanelController.h"
#include "frontend/Offerquota.h"
#include "frontend/VideoAdListener.h"
#include "frontend/Videorequest.h"
#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Toast.h"

namespace {
AdspanelController* panelOf(vt::GameObject* panel) {
  return panel ? panel->getComponent<AdspanelController>() : nullptr;
}
}  // namespace

void AdditionalAds::start() {
  initAd();
  initAdsComponent();
}

void AdditionalAds::initAd() {
  if (std::optional<std::string> error =
          vt::AdService::of(vt::Engine::current()).network().initialise(adappid)) {
    vt::logLine("ads", "the network did not start: " + *error);
  }
}

void AdditionalAds::initAdsComponent() {
  // The text is picked here, once per start(), so showing the panel later does not draw a new one.
  if (AdspanelController* panel = panelOf(adscomp.get())) panel->setAwardsType(awtp);
  invoke("laterSetAsLastSibling", 0.05f, [this] { laterSetAsLastSibling(); });
  if (adscomp) adscomp->setActive(false);
}

void AdditionalAds::laterSetAsLastSibling() {
  vt::GameObject* panel = adscomp.get();
  vt::GameObject* parent = panel ? panel->parent() : nullptr;
  if (!parent) return;
  panel->setParent(nullptr, false);
  panel->setParent(parent, false);
}

bool AdditionalAds::judgeToMaxViewCounts() const {
  return Offerquota::exhausted(Offerquota::kMenu);
}

void AdditionalAds::adsComponentShowControll() {
  if (adscomp) adscomp->setActive(true);
  hasshow = true;
  ++AdspanelController::tally()[awtp].shown;
}

void AdditionalAds::loadrewardVideo() {
  // Cleared before the request, so that ShowRewardVideoAd() cannot take the previous video's load
  // for the new one's.
  isLoaded = false;
  rewardVideoAd = Videorequest::load(rewardVideoPosId, std::make_shared<VideoAdListener2>(this),
                                     volumeOn, customdata);
}

void AdditionalAds::ShowRewardVideoAd() {
  if (rewardVideoAd && isLoaded) rewardVideoAd->show();
}

void AdditionalAds::showThanks() {
  if (adscomp) adscomp->setActive(false);
  invoke("sayThankyou", 0.5f, [this] { sayThankyou(); });
}

void AdditionalAds::sayThankyou() {
  vt::Engine::current().service<vt::Toast>().show("谢谢你的支持!(#^.^#)");
}

bool AdditionalAds::intervene() {
  // With the quota used up, hasshow stays false and the press falls through to the panel check.
  // After a cancel the panel is inactive and hasshow is true, so the next press gets false and the
  // battle starts.
  if (!hasshow && !judgeToMaxViewCounts()) {
    adsComponentShowControll();
    return true;
  }
  return adscomp && adscomp->activeSelf();
}
