#pragma once

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace vt {

class Scene;

/// A node of the scene: name, tag, active flag, parent and ordered children, a transform and
/// components. Created through Engine::createObject or instantiate; owned by its scene.
class GameObject : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  /// Whether this object has the given tag.
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  /// The object's own active flag.
  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every ancestor active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Sets the own active flag; the subtree's components get onEnable / onDisable.
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  /// Live children in order; a destroyed child is gone from this list at once. Destroying
  /// children while iterating this list is safe (removal is applied on the next call).
  const std::vector<GameObject*>& children() const {
    if (childrenDirty_) compactChildren();
    return children_;
  }
  /// The i-th live child (0-based); asserts on a bad index.
  GameObject& child(size_t index) const {
    const auto& list = children();
    assert(index < list.size() && "child index out of range");
    return *list[index];
  }
  /// Moves this object under `parent` (null: top level of its scene) as the last child.
  /// Keeps the world position, rotation and scale when `keepWorld`. Under a parent of another
  /// scene (the persistent root, say) the subtree's ownership moves too: it lives and dies
  /// with its new root.
  void setParent(GameObject* parent, bool keepWorld = true);
  /// A descendant by relative path ("a/b"), inactive ones included; null when none.
  GameObject* findChild(std::string_view path) const;
  /// The scene path from the top ("antigen/group1").
  std::string path() const;

  Scene& scene() const { return *scene_; }

  /// Adds a component; it wakes at once when the object is active (after the template being
  /// built, if any, is complete). Returns a reference valid until the end of the frame.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned));
    return ref;
  }

  /// The first live component of type T (or derived from it), or null.
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (c->isDestroyed()) continue;
      if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  /// Every live component of type T, in order.
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->isDestroyed()) continue;
      if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  /// The first T on this object or a descendant (depth first); inactive ones only if asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (GameObject* c : children_) {
      if (c->isDestroyed()) continue;
      if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  /// Every T on this object and its descendants, depth first.
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
  }
  /// The first T on this object or an ancestor, or null.
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
  }
  /// Every component attached, destroyed ones excluded.
  std::vector<Component*> components() const;
  /// Calls `visit(Component&)` on every live component in order, without allocating. Components
  /// added during the visit are not visited; ones destroyed during it are skipped.
  template <class F>
  void forEachComponent(F&& visit) const {
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
      Component& c = *components_[i];
      if (!c.isDestroyed()) visit(c);
    }
  }

  /// Marked to survive scene loads.
  bool persistent() const;
  /// Whether a live component here may override onTriggerStay2D (false once each has shown,
  /// through the base version, that it does not).
  bool hearsStays() const { return stayListeners_ > 0; }

 private:
  friend class Scene;
  friend class Engine;
  friend class Component;
  friend class Transform;
  friend class PhysicsWorld;

  GameObject(Scene& scene, std::string name);
  void attach(std::unique_ptr<Component> component);
  void refreshActive(bool parentActive);
  void compactChildren() const;
  // The count of live components that hear stays; crossing zero is told to the physics world
  // when this object has colliders there.
  void gainStayListener() {
    if (stayListeners_++ == 0 && physicsSlot_ >= 0) hearingChanged();
  }
  void loseStayListener() {
    if (--stayListeners_ == 0 && physicsSlot_ >= 0) hearingChanged();
  }
  void hearingChanged();
  void removeChild(GameObject* child);
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (c->isDestroyed()) continue;
      if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (GameObject* c : children_) {
      if (!c->isDestroyed()) c->collectInChildren(out, includeInactive);
    }
  }

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  GameObject* parent_ = nullptr;
  // May hold destroyed children until the next compaction (no shifting inside destroy).
  mutable std::vector<GameObject*> children_;
  mutable bool childrenDirty_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  // Live components not yet known to ignore stays, and not muted.
  int stayListeners_ = 0;
  // The first of this object's colliders registered with the physics world (its slot; the
  // world links the rest), -1 for none.
  int32_t physicsSlot_ = -1;
  // Components whose stays are muted until this object is destroyed.
  std::vector<Ref<Component>> unmuteOnDestroy_;
  Transform transform_;
};

}  // namespace vt
