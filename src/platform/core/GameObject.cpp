#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace vt {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  Component& c = *component;
  components_.push_back(std::move(component));
  gainStayListener();
  Engine::current().registerComponent(c);
}

void GameObject::hearingChanged() {
  if (auto* world = Engine::current().findService<PhysicsWorld>()) world->hearingChanged(*this);
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active || isDestroyed()) return;
  activeSelf_ = active;
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // An unchanged result ends the walk: switching off a child of an inactive parent alters only its
  // own flag, and nothing below it is refreshed.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  Engine& engine = Engine::current();
  // Index loops: callbacks may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) engine.refresh(*components_[i]);
  for (size_t i = 0; i < children_.size(); ++i) {
    // Reads the member again instead of `now`, because a component callback above may have
    // switched this object meanwhile.
    if (!children_[i]->isDestroyed()) children_[i]->refreshActive(activeInHierarchy_);
  }
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_ || parent == this || isDestroyed()) return;
  for (GameObject* p = parent; p; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  Vec3 worldPosition = transform_.position();
  float worldRotation = transform_.rotation();
  Vec3 worldScale = transform_.lossyScale();
  // The colliders below move with the subtree to their new ancestors.
  const int32_t colliders = transform_.collidersBelow_;
  for (Transform* t = transform_.parent_; t && colliders > 0; t = t->parent_) {
    t->collidersBelow_ -= colliders;
  }

  if (parent_) {
    parent_->removeChild(this);
  } else {
    scene_->removeRoot(this);
  }
  parent_ = parent;
  transform_.parent_ = parent ? &parent->transform_ : nullptr;
  for (Transform* t = transform_.parent_; t && colliders > 0; t = t->parent_) {
    t->collidersBelow_ += colliders;
  }
  transform_.touch();
  if (parent) {
    parent->children_.push_back(this);
    // Ownership follows the new root: the subtree lives and dies with the parent's scene.
    if (parent->scene_ != scene_) scene_->transfer(*this, *parent->scene_);
  } else {
    scene_->addRoot(this);
  }

  if (keepWorld) {
    transform_.setPosition(worldPosition);
    transform_.setRotation(worldRotation);
    Vec3 ps = parent ? parent->transform_.lossyScale() : Vec3{1.0f, 1.0f, 1.0f};
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    transform_.setLocalScale(
        {divide(worldScale.x, ps.x), divide(worldScale.y, ps.y), divide(worldScale.z, ps.z)});
  }
  refreshActive(parent ? parent->activeInHierarchy_ : true);
}

// An empty path returns this object. Each step takes the first live child of that name and never
// backtracks: with two children "a", "a/b" fails if only the second has a "b".
GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* object = this;
  while (object && !path.empty()) {
    size_t next = path.find('/');
    std::string_view part = path.substr(0, next);
    const GameObject* found = nullptr;
    for (GameObject* child : object->children_) {
      if (!child->isDestroyed() && child->name() == part) {
        found = child;
        break;
      }
    }
    object = found;
    path = next == std::string_view::npos ? std::string_view{} : path.substr(next + 1);
  }
  return const_cast<GameObject*>(object);
}

void GameObject::compactChildren() const {
  std::erase_if(children_, [](GameObject* c) { return c->isDestroyed(); });
  childrenDirty_ = false;
}

void GameObject::removeChild(GameObject* child) {
  // Search from the back: the newest children are the ones most often moved.
  auto it = std::find(children_.rbegin(), children_.rend(), child);
  // A reverse iterator's base is one past its element, hence the step before converting. A child
  // not in the list changes nothing.
  if (it != children_.rend()) children_.erase(std::next(it).base());
}

std::string GameObject::path() const {
  std::string out = name_;
  for (const GameObject* p = parent_; p; p = p->parent_) out = p->name_ + "/" + out;
  return out;
}

std::vector<Component*> GameObject::components() const {
  std::vector<Component*> out;
  for (const auto& c : components_) {
    if (!c->isDestroyed()) out.push_back(c.get());
  }
  return out;
}

// No separate flag is kept; the owning scene decides, so a transfer to another scene changes the
// answer.
bool GameObject::persistent() const { return scene_ == &Engine::current().persistentScene(); }

}  // namespace vt
