#pragma once

#include <memory>

#include "platform/ads/RewardedVideo.h"
#include "platform/core/EngineSystem.h"

namespace vt {
class Engine;

/// The advertising network the game talks to, as an engine service: the offline network
/// unless another is installed.
class AdService : public EngineSystem {
 public:
  AdService();
  ~AdService() override;
  /// The engine's service, added on first use.
  static AdService& of(Engine& engine);
  /// The network in use.
  AdNetwork& network() { return *network_; }
  /// Installs `network` in place of the current one.
  void install(std::unique_ptr<AdNetwork> network);

 private:
  std::unique_ptr<AdNetwork> network_;
};

}  // namespace vt
