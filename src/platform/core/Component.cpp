#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace vt {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

const std::string& Component::tag() const { return gameObject_->tag(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Engine::current().refresh(*this);
}

void Component::onTriggerStay2D(Collider2D& /*other*/) {
  if (skipsStay_) return;
  skipsStay_ = true;
  if (!staysMuted_) gameObject_->loseStayListener();
}

void Component::muteStays(bool muted) {
  if (staysMuted_ == muted || isDestroyed()) return;
  staysMuted_ = muted;
  if (skipsStay_) return;
  if (muted) {
    gameObject_->loseStayListener();
  } else {
    gameObject_->gainStayListener();
  }
}

void Component::muteStaysWhile(GameObject& busy) {
  if (busy.isDestroyed()) return;
  muteStays(true);
  busy.unmuteOnDestroy_.emplace_back(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !isDestroyed() && gameObject_->activeInHierarchy();
}

void Component::invoke(std::string_view name, float delay, std::function<void()> fn) {
  // Destruction cancels this component's calls, so one added afterwards could outlive it.
  if (isDestroyed()) return;
  Engine& engine = Engine::current();
  engine.scheduler().schedule(instanceId(), name, engine.time().time, delay, 0.0f, std::move(fn));
}

void Component::invokeRepeating(std::string_view name, float delay, float interval,
                                std::function<void()> fn) {
  if (isDestroyed()) return;
  Engine& engine = Engine::current();
  // A non-positive interval would repeat without end inside one frame; run once per frame.
  float every = interval > 0.0f ? interval : 1e-6f;
  engine.scheduler().schedule(instanceId(), name, engine.time().time, delay, every, std::move(fn));
}

void Component::cancelInvoke(std::string_view name) {
  Engine::current().scheduler().cancel(instanceId(), name);
}

void Component::cancelInvoke() { Engine::current().scheduler().cancelAll(instanceId()); }

bool Component::isInvoking(std::string_view name) const {
  return Engine::current().scheduler().isInvoking(instanceId(), name);
}

}  // namespace vt
