#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/HandleTable.h"
#include "platform/core/PersistentStore.h"
#include "platform/core/Random.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"

namespace vt {

class Component;
class EngineSystem;

/// The engine: scenes and their objects, the frame loop, time, delayed calls, randomness,
/// resources and the persistent store. One engine runs at a time; it is the engine's static
/// holder (`Engine::current()`), created by main() or by a test and destroyed by it.
///
/// Frame order (`frame`): start of newly enabled components → systems' input → physics steps
/// due (systems' fixedStep, then components' fixedUpdate) → update of every active component
/// in creation order → delayed calls due → systems' afterUpdate (path agents) → destroy flush
/// → pending scene load → systems' render.
///
/// Structural changes from callbacks: objects created during a pass exist at once (find,
/// handles, children) but join update passes from the next frame; destroyed objects are gone
/// at once and freed at the end of the frame.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The running engine; asserts when there is none.
  static Engine& current();
  /// Whether an engine exists.
  static bool exists() { return current_ != nullptr; }

  Time& time() { return time_; }
  Random& random() { return random_; }
  Scheduler& scheduler() { return scheduler_; }
  SceneManager& scenes() { return scenes_; }
  ResourceRegistry& resources() { return resources_; }
  PersistentStore& store() { return store_; }
  HandleTable& handles() { return handles_; }

  /// The active scene (an empty scene named "" before the first load).
  Scene& scene() { return *scene_; }
  /// The root of objects that survive scene loads.
  Scene& persistentScene() { return *persistent_; }

  /// Creates an empty active object under `parent` (top level of the active scene when null).
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  /// Builds a subtree from `tmpl` under `parent`; components wake once the subtree exists.
  GameObject& instantiate(const Template& tmpl, GameObject* parent = nullptr);
  /// Builds the template registered at `path`; null with one log line when none.
  GameObject* instantiate(std::string_view path, GameObject* parent = nullptr);
  /// Destroys an object and its subtree: gone at once for handles, find, updates and physics;
  /// onDisable and onDestroy run now; memory is freed at the end of the frame. Null or already
  /// destroyed does nothing.
  void destroy(GameObject* object);
  /// Destroys one component (same rules).
  void destroy(Component* component);
  /// Moves a top-level object (and its subtree) to the persistent root.
  void dontDestroyOnLoad(GameObject& object);

  /// An active object by path from the top ("a/b/c"), every step active; null when none.
  GameObject* find(std::string_view path) const;
  /// Active objects with `tag`, in creation order.
  std::vector<GameObject*> findWithTag(std::string_view tag) const;
  /// The first active object with `tag`, or null.
  GameObject* findOneWithTag(std::string_view tag) const;

  /// The engine's service of type T (a physics world, the path grid, the renderer): an
  /// EngineSystem made on first use, added to the frame and owned by the engine until it ends.
  template <class T>
  T& service() {
    auto key = std::type_index(typeid(T));
    auto it = services_.find(key);
    if (it == services_.end()) {
      auto made = std::make_unique<T>();
      T& ref = *made;
      addSystem(&ref);
      services_.emplace(key, std::move(made));
      return ref;
    }
    return static_cast<T&>(*it->second);
  }
  /// The service of type T if it was made, else null.
  template <class T>
  T* findService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  /// Adds a system to the frame; the caller keeps ownership and removes it before destroying it.
  void addSystem(EngineSystem* system);
  void removeSystem(EngineSystem* system);

  /// Loads the named scene now (used at start; in play use scenes().loadScene). False when
  /// unknown.
  bool loadSceneNow(std::string_view name);

  /// Runs one frame of `realSeconds` of real time (capped at Time::maximumDeltaTime).
  void frame(double realSeconds);

  /// Wraps a build so that components added inside it wake only when it ends.
  void beginBuild() { ++buildDepth_; }
  void endBuild();
  bool building() const { return buildDepth_ > 0; }

  /// Live components that take part in updates.
  size_t behaviourCount() const { return behaviours_.size(); }

 private:
  friend class GameObject;
  friend class Component;

  void registerComponent(Component& component);
  void refresh(Component& component);
  void markDestroyed(GameObject& object);
  void markDestroyed(Component& component);
  void runStarts();
  void flushDestroyed();
  void applyPendingLoad();
  void unloadActiveScene();
  void collectTagged(const Scene& scene, std::string_view tag, std::vector<GameObject*>& out) const;

  static inline Engine* current_ = nullptr;

  HandleTable handles_;
  HandleTable* previousTable_ = nullptr;
  Time time_;
  Random random_;
  Scheduler scheduler_;
  SceneManager scenes_;
  ResourceRegistry resources_;
  PersistentStore store_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scene> persistent_;
  std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> services_;
  std::vector<EngineSystem*> systems_;
  std::vector<Component*> behaviours_;
  std::vector<Component*> pendingWake_;
  std::vector<Component*> startQueue_;
  std::vector<GameObject*> destroyedOwners_;
  std::vector<GameObject*> dirtyParents_;
  bool hasDestroyedComponents_ = false;
  int buildDepth_ = 0;
  double fixedAccumulator_ = 0.0;
};

}  // namespace vt
