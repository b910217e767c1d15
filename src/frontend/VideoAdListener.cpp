/*
 * Turns the events of a rewarded video into pauses, rewards and messages. For the battle video,
 * caching holds the battle, verification only marks the owner as qualified, and closing releases
 * the hold and pays out. The menu video never touches the pause and only counts and thanks. The
 * owner reference may be empty when an event arrives, so handlers check it before use.
 */
#include "frontend/VideoAdListener.h"

#include "core/Battlepause.h"
#include "frontend/AdditionalAds.h"
#include "frontend/AdspanelController.h"
#include "frontend/Battleoffer.h"
#include "frontend/Offerquota.h"
#include "platform/core/Engine.h"
#include "platform/ui/Toast.h"

namespace {
// Shown when the video could not be had for any other reason than the day's limit.
constexpr const char* kUnavailable = "视频暂时无法播放 / Video not available";

// `prefix` tells the battle's quota from the menu's.
void reportError(const std::string& prefix, const std::string& message) {
  if (Offerquota::isQuotaError(message)) {
    Offerquota::checkQuota(prefix, message);
  } else {
    vt::Engine::current().service<vt::Toast>().show(kUnavailable);
  }
}
}  // namespace

VideoAdListener::VideoAdListener(Battleoffer* owner) : tms(owner) {}

void VideoAdListener::onAdLoaded() {
  if (!tms) return;
  tms->isLoaded = true;
  tms->ShowRewardVideoAd();
}

void VideoAdListener::onVideoCached() { Battlepause::hold(Battlepause::kVideo); }

void VideoAdListener::onRewardVerify(const std::string& /*data*/) {
  if (!tms) return;
  tms->isqualified = true;
  ++AdspanelController::tally()[tms->awardstype()].watched;
}

void VideoAdListener::onAdClose() {
  // Released before the owner is checked, so the battle goes on even when the owner is gone.
  Battlepause::release(Battlepause::kVideo);
  if (!tms || !tms->isqualified) return;
  tms->grantReward();
  // Cleared after paying, so a second close event grants nothing more.
  tms->isqualified = false;
}

void VideoAdListener::onError(const std::string& message) {
  Battlepause::release(Battlepause::kVideo);
  // An error before the close withdraws a reward that was verified but not yet granted.
  if (tms) tms->isqualified = false;
  reportError(Offerquota::kBattle, message);
}

VideoAdListener2::VideoAdListener2(AdditionalAds* owner) : tms(owner) {}

void VideoAdListener2::onAdLoaded() {
  if (!tms) return;
  tms->isLoaded = true;
  tms->ShowRewardVideoAd();
}

void VideoAdListener2::onVideoComplete() {
  if (!tms) return;
  ++AdspanelController::tally()[tms->awtp].watched;
  tms->showThanks();
}

void VideoAdListener2::onAdClose() {
  if (tms) tms->showThanks();
}

void VideoAdListener2::onError(const std::string& message) {
  reportError(Offerquota::kMenu, message);
}
