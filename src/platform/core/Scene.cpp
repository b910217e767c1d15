/*
 * Keeps a scene's objects and its list of top-level ones in step. `objects_` owns the memory in
 * creation order, while `roots_` holds plain pointers and may still name destroyed objects until
 * `roots` compacts it. Freeing therefore runs in two stages: an object is first only marked
 * destroyed, then `releaseDestroyed` cleans the root list and erases the object.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/GameObject.h"

namespace vt {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

// Defined here because destroying the unique_ptrs needs the complete GameObject type, which the
// header only declares.
Scene::~Scene() = default;

size_t Scene::liveObjectCount() const {
  return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(),
                                           [](const auto& o) { return !o->isDestroyed(); }));
}

const std::vector<GameObject*>& Scene::roots() const {
  if (rootsDirty_) {
    std::erase_if(roots_, [](GameObject* r) { return r->isDestroyed(); });
    rootsDirty_ = false;
  }
  return roots_;
}

GameObject* Scene::findRoot(std::string_view name) const {
  // Walks `roots_` without compacting it, so destroyed entries must be skipped by hand.
  for (GameObject* root : roots_) {
    if (!root->isDestroyed() && root->activeInHierarchy() && root->name() == name) return root;
  }
  return nullptr;
}

GameObject& Scene::create(std::string name, GameObject* parent) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
  GameObject& object = *objects_.back();
  if (parent) {
    object.parent_ = parent;
    object.transform_.parent_ = &parent->transform_;
    parent->children_.push_back(&object);
    object.activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    roots_.push_back(&object);
  }
  return object;
}

void Scene::addRoot(GameObject* object) { roots_.push_back(object); }

void Scene::removeRoot(GameObject* object) {
  auto it = std::find(roots_.rbegin(), roots_.rend(), object);
  // A reverse iterator's base() is one past its element, so next(it).base() is the forward
  // iterator to the match.
  if (it != roots_.rend()) roots_.erase(std::next(it).base());
}

void Scene::releaseDestroyed() {
  if (!hasDestroyed_) return;
  hasDestroyed_ = false;
  roots();  // drop destroyed roots before their memory goes
  std::erase_if(objects_, [](const auto& o) { return o->isDestroyed(); });
}

void Scene::transfer(GameObject& root, Scene& to) {
  if (&to == this) return;
  std::unordered_set<const GameObject*> moving;
  std::vector<GameObject*> pending{&root};
  while (!pending.empty()) {
    GameObject* o = pending.back();
    pending.pop_back();
    moving.insert(o);
    // The raw list: children destroyed this frame move too, so their memory goes with the rest.
    for (GameObject* c : o->children_) pending.push_back(c);
  }
  size_t start = to.objects_.size();
  // Stable, so the moved run stays sorted by instance id, as the merge below requires: 1, 4 in
  // `to` and 2, 7 moved give 1, 2, 4, 7.
  auto keep = std::stable_partition(objects_.begin(), objects_.end(),
                                    [&](const auto& o) { return moving.count(o.get()) == 0; });
  for (auto it = keep; it != objects_.end(); ++it) {
    (*it)->scene_ = &to;
    // Without this flag the receiving scene's `releaseDestroyed` could return early and keep the
    // memory.
    if ((*it)->isDestroyed()) to.hasDestroyed_ = true;
    to.objects_.push_back(std::move(*it));
  }
  objects_.erase(keep, objects_.end());
  // Both runs are in creation order (instance ids grow with creation): merge them.
  std::inplace_merge(
      to.objects_.begin(), to.objects_.begin() + static_cast<long>(start), to.objects_.end(),
      [](const auto& a, const auto& b) { return a->instanceId() < b->instanceId(); });
}

}  // namespace vt
