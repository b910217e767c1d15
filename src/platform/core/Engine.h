#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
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
class PhysicsWorld;

/// The engine: scenes and their objects, the frame loop, time, delayed calls, randomness,
/// resources and the persistent store. One engine runs at a time; it is the engine's static
/// holder (`Engine::current()`), created by main() or by a test and destroyed by it.
///
/// Frame order (`frame`): systems that joined → start of newly enabled components → Input
/// systems → physics steps due (FixedStep systems, then components' fixedUpdate) → update of
/// every active component in creation order → delayed calls due → AfterUpdate systems (path
/// agents, loading screen, toast) → destroy flush → pending scene load → Render systems.
/// Within a phase systems run by rank (see FrameRank).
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

  /// The engine's service of type T. The standard set (input, UI events, physics, path agents,
  /// loading screen, toast, renderer, sprite atlas, text, audio) exists from construction;
  /// other systems exist once added with addService. Only looks up: an unknown service is a
  /// programmer error that logs its name and aborts, in every build (use findService to ask).
  /// The physics world of the standard set (null once the services are gone).
  PhysicsWorld* physics() const { return physics_; }
  template <class T>
  T& service() const {
    T* found = findService<T>();
    if (!found) missingService(typeid(T).name());
    return *found;
  }
  /// The service of type T, or null when none was added.
  template <class T>
  T* findService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }
  /// Makes a service of type T, owned by the engine until it ends, and adds it to the frame at
  /// its declared place; returns the existing one when there is one already. Added during a
  /// frame, it first runs in the next frame.
  template <class T, class... Args>
  T& addService(Args&&... args) {
    if (T* existing = findService<T>()) return *existing;
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *made;
    services_.emplace(std::type_index(typeid(T)), &ref);
    owned_.push_back(std::move(made));
    addSystem(&ref);
    return ref;
  }

  /// Adds a system the caller owns to the frame at its declared place (first run: the next
  /// frame when added during one). The caller removes it before destroying it.
  void addSystem(EngineSystem* system);
  /// Takes a caller-owned system out of the frame; safe during a frame.
  void removeSystem(EngineSystem* system);
  /// The systems that take part in frames, in frame order (phase, then rank, then the order
  /// they were added). Systems added during the current frame are not listed yet.
  std::vector<EngineSystem*> systemsInOrder() const;

  /// Loads the named scene now (used at start; in play use scenes().loadScene). False when
  /// unknown.
  bool loadSceneNow(std::string_view name);

  /// Runs one frame of `realSeconds` of real time (capped at Time::maximumDeltaTime).
  void frame(double realSeconds);

  /// Wraps a build so that components added inside it wake only when it ends.
  void beginBuild() { ++buildDepth_; }
  void endBuild();
  bool building() const { return buildDepth_ > 0; }

  /// Live components.
  size_t behaviourCount() const { return liveComponents_; }
  /// Components still called each frame for update (those whose class overrides it, and those
  /// not yet called once).
  size_t updaterCount() const { return updaters_.size(); }
  /// The same for fixedUpdate.
  size_t fixedUpdaterCount() const { return fixedUpdaters_.size(); }

 private:
  friend class GameObject;
  friend class Component;

  void registerComponent(Component& component);
  void refresh(Component& component);
  void markDestroyed(GameObject& object);
  void markDestroyed(Component& component);
  void runStarts();
  void tick(std::vector<Component*>& list, void (Component::*hook)(), bool Component::*skips);
  void flushDestroyed();
  void applyPendingLoad();
  void unloadActiveScene();
  void collectTagged(const Scene& scene, std::string_view tag, std::vector<GameObject*>& out) const;
  void addStandardSystems();
  void joinSystems();
  template <class F>
  void eachSystem(FramePhase phase, F&& run);
  template <class F>
  void eachSystem(F&& run);
  [[noreturn]] static void missingService(const char* type);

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
  std::unordered_map<std::type_index, EngineSystem*> services_;
  // Engine-owned services in creation order (torn down in reverse).
  std::vector<std::unique_ptr<EngineSystem>> owned_;
  // In frame order; a removed entry is null until the next join.
  std::vector<EngineSystem*> systems_;
  // Added during a frame; they join at the start of the next one.
  std::vector<EngineSystem*> joining_;
  bool inFrame_ = false;
  bool systemsDirty_ = false;
  // Per hook, in creation order: components that may override it.
  std::vector<Component*> updaters_;
  std::vector<Component*> fixedUpdaters_;
  size_t liveComponents_ = 0;
  std::vector<Component*> pendingWake_;
  std::vector<Component*> startQueue_;
  std::vector<GameObject*> destroyedOwners_;
  std::vector<GameObject*> dirtyParents_;
  bool hasDestroyedComponents_ = false;
  int buildDepth_ = 0;
  PhysicsWorld* physics_ = nullptr;
  double fixedAccumulator_ = 0.0;
};

}  // namespace vt
