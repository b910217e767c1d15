/*
 * Holds the one advertising network in use, starting with the offline one.
 */
#include "platform/ads/AdService.h"

#include "platform/ads/OfflineAdNetwork.h"
#include "platform/core/Engine.h"

namespace vt {

AdService::AdService()
    : EngineSystem({FramePhase::None, 0}), network_(std::make_unique<OfflineAdNetwork>()) {}

AdService::~AdService() = default;

AdService& AdService::of(Engine& engine) { return engine.addService<AdService>(); }

void AdService::install(std::unique_ptr<AdNetwork> network) {
  // Null is ignored, so network() has an object to return; replacing destroys the previous
  // network.
  if (network) network_ = std::move(network);
}

}  // namespace vt
