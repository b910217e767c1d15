#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

class Component;
class GameObject;

/// Owns the game objects of one loaded scene (or of the persistent root). Objects are stored
/// in creation order; destroyed ones are freed by `releaseDestroyed` at the end of the frame.
class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  /// The build index of the scene; -1 for the persistent root.
  int buildIndex() const { return buildIndex_; }

  /// Live top-level objects, in order (a destroyed one is gone from this list at once).
  const std::vector<GameObject*>& roots() const;
  /// Every object not yet freed (destroyed ones included until the end of the frame).
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  /// Live objects.
  size_t liveObjectCount() const;

  /// A top-level active object by name, or null.
  GameObject* findRoot(std::string_view name) const;

 private:
  friend class Engine;
  friend class GameObject;

  GameObject& create(std::string name, GameObject* parent);
  void addRoot(GameObject* object);
  void removeRoot(GameObject* object);
  void releaseDestroyed();
  void markRootDestroyed() { rootsDirty_ = true; }
  // Moves the ownership of `root` and its subtree (destroyed members included) to `to`, which
  // keeps its objects in creation order.
  void transfer(GameObject& root, Scene& to);

  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  // May hold destroyed roots until the next compaction (no shifting inside destroy).
  mutable std::vector<GameObject*> roots_;
  mutable bool rootsDirty_ = false;
  bool hasDestroyed_ = false;
};

}  // namespace vt
