#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace vt {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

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
  if (it != roots_.rend()) roots_.erase(std::next(it).base());
}

void Scene::releaseDestroyed() {
  if (!hasDestroyed_) return;
  hasDestroyed_ = false;
  roots();  // drop destroyed roots before their memory goes
  std::erase_if(objects_, [](const auto& o) { return o->isDestroyed(); });
}

void Scene::adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::disown(GameObject* object) {
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [object](const auto& o) { return o.get() == object; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  objects_.erase(it);
  return owned;
}

}  // namespace vt
