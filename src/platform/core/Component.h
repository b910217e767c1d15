#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace vt {

class Collider2D;
class Engine;
class GameObject;
class Transform;
struct Collision2D;

/// Base of every behaviour attached to a game object. Created only through
/// GameObject::addComponent; owned by its game object.
///
/// Lifecycle: `awake` once, when the object is first active in the hierarchy (after its whole
/// template subtree exists); `onEnable` each time it becomes active and enabled (including right
/// after `awake`); `start` once before its first `update` or `fixedUpdate`; `update` every frame
/// and `fixedUpdate` every physics step while active and enabled; `onDisable` when it stops
/// being active and enabled; `onDestroy` when destroyed (after `onDisable`).
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  /// The game object's name and tag.
  const std::string& name() const;
  const std::string& tag() const;

  bool enabled() const { return enabled_; }
  /// Switches this component on or off (onEnable / onDisable follow when the object is active).
  void setEnabled(bool enabled);
  /// Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  /// Schedules `fn` under `name` after `delay` seconds of scaled time. Scheduling a name again
  /// adds another call. Calls run even while the object is inactive; they are dropped when the
  /// component or its object is destroyed.
  void invoke(std::string_view name, float delay, std::function<void()> fn);
  /// As invoke, then again every `interval` seconds until cancelled.
  void invokeRepeating(std::string_view name, float delay, float interval,
                       std::function<void()> fn);
  /// Cancels every pending call of this component under `name`.
  void cancelInvoke(std::string_view name);
  /// Cancels every pending call of this component.
  void cancelInvoke();
  /// Whether a call under `name` is pending for this component.
  bool isInvoking(std::string_view name) const;

  /// Lifecycle hooks; see the class comment. The base `update`, `fixedUpdate` and
  /// `onTriggerStay2D` tell the engine that this component does not use them, so that it
  /// stops calling them: an override must not call the base version.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() { skipsUpdate_ = true; }
  virtual void fixedUpdate() { skipsFixedUpdate_ = true; }
  virtual void onDisable() {}
  virtual void onDestroy() {}

  /// Physics callbacks, delivered to the components of the collider's own object.
  virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void onTriggerStay2D(Collider2D& /*other*/);
  virtual void onTriggerExit2D(Collider2D& /*other*/) {}
  virtual void onCollisionEnter2D(const Collision2D& /*collision*/) {}
  /// A key-frame event of an animation playing on this object.
  virtual void onAnimationEvent(std::string_view /*function*/, float /*parameter*/) {}

  /// Whether trigger stays are delivered to this component now: its class overrides
  /// onTriggerStay2D and it has not muted them.
  bool listensForStays() const { return !skipsStay_ && !staysMuted_; }

 protected:
  Component() = default;
  /// Stops or resumes the delivery of trigger stays to this component (a listener that has
  /// nothing to do with them for a while). Resuming inside a physics step delivers the rest of
  /// that step's stays in their places.
  void muteStays(bool muted);
  /// Mutes stays until `busy` is destroyed (resumed inside the destroy call).
  void muteStaysWhile(GameObject& busy);

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableApplied_ = false;
  bool started_ = false;
  bool wantsStart_ = false;
  // Learnt from the base hooks: this component's class does not override them.
  bool skipsUpdate_ = false;
  bool skipsFixedUpdate_ = false;
  bool skipsStay_ = false;
  bool staysMuted_ = false;
};

}  // namespace vt
