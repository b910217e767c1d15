#include "platform/ads/OfflineAdNetwork.h"

#include "platform/ads/OfflineVideoPlayer.h"
#include "platform/core/Engine.h"

namespace vt {
namespace {

// A video of the offline network: its player lives on an object of its own in the scene, so
// it ticks with the frame and goes with the scene.
class OfflineRewardedVideo : public RewardedVideo {
 public:
  OfflineRewardedVideo(float loadSeconds, float videoSeconds, std::string error) {
    GameObject& object = Engine::current().createObject("rewardvideo");
    OfflineVideoPlayer& player = object.addComponent<OfflineVideoPlayer>();
    player.loadSeconds = loadSeconds;
    player.videoSeconds = videoSeconds;
    player.loadError = std::move(error);
    player_ = &player;
  }
  ~OfflineRewardedVideo() override {
    // A video dropped before it was shown takes its object with it; one on screen stays until
    // the player closes it.
    if (player_ && player_->phase() != OfflineVideoPlayer::Phase::Playing &&
        player_->phase() != OfflineVideoPlayer::Phase::Ended) {
      Engine::current().destroy(&player_->gameObject());
    }
  }
  void setListener(std::shared_ptr<RewardedVideoListener> listener) override {
    if (player_) player_->listener = std::move(listener);
  }
  void setMute(bool muted) override {
    if (player_) player_->muted = muted;
  }
  void setServerSideVerification(const std::string&, const std::string&) override {}
  void load() override {
    if (player_) player_->load();
  }
  void show() override {
    if (player_) player_->show();
  }

 private:
  Ref<OfflineVideoPlayer> player_;
};

}  // namespace

std::optional<std::string> OfflineAdNetwork::initialise(const std::string& appId) {
  appId_ = appId;
  return std::nullopt;
}

std::unique_ptr<RewardedVideo> OfflineAdNetwork::createRewardedVideo(const std::string&) {
  return std::make_unique<OfflineRewardedVideo>(loadSeconds, videoSeconds, loadError.value_or(""));
}

}  // namespace vt
