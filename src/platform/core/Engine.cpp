#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "platform/core/Component.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/QuotedText.h"

namespace vt {

// current_ and the handle table are set before the scenes and systems are made, so those can
// already use them. The earlier table is kept for the destructor to restore.
Engine::Engine() {
  assert(current_ == nullptr && "only one engine may run at a time");
  previousTable_ = HandleTable::active();
  HandleTable::setActive(&handles_);
  current_ = this;
  scene_ = std::make_unique<Scene>("", -1);
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  addStandardSystems();
}

Engine::~Engine() {
  joinSystems();
  eachSystem([](EngineSystem& s) { s.sceneUnloading(); });
  for (Scene* s : {scene_.get(), persistent_.get()}) {
    std::vector<GameObject*> roots = s->roots();
    for (GameObject* root : roots) destroy(root);
  }
  scheduler_.clear();
  updaters_.clear();
  fixedUpdaters_.clear();
  scene_.reset();
  persistent_.reset();
  systems_.clear();
  services_.clear();
  // Later services may use earlier ones while they go.
  physics_ = nullptr;
  while (!owned_.empty()) owned_.pop_back();
  HandleTable::setActive(previousTable_);
  current_ = nullptr;
}

Engine& Engine::current() {
  assert(current_ && "no engine is running");
  return *current_;
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  Scene& target = parent ? parent->scene() : *scene_;
  return target.create(std::move(name), parent);
}

GameObject& Engine::instantiate(const Template& tmpl, GameObject* parent) {
  // Holds back awake until the whole subtree is built. Builds may nest: with a template made
  // inside another, the depth goes 1, 2, 1, 0 and the components wake at 0.
  beginBuild();
  GameObject& root = createObject(tmpl.name, parent);
  if (tmpl.build) tmpl.build(root);
  endBuild();
  return root;
}

GameObject* Engine::instantiate(std::string_view path, GameObject* parent) {
  const Template* tmpl = resources_.findTemplate(path);
  if (!tmpl) {
    logError("resources", "no template at " + vt::quoted(path));
    return nullptr;
  }
  return &instantiate(*tmpl, parent);
}

void Engine::endBuild() {
  assert(buildDepth_ > 0 && "endBuild without beginBuild");
  if (--buildDepth_ > 0) return;
  // Waking may add components (and so more pending ones); take them in order.
  for (size_t i = 0; i < pendingWake_.size(); ++i) {
    Component* c = pendingWake_[i];
    if (!c->isDestroyed()) refresh(*c);
  }
  pendingWake_.clear();
}

void Engine::registerComponent(Component& component) {
  ++liveComponents_;
  updaters_.push_back(&component);
  fixedUpdaters_.push_back(&component);
  if (building()) {
    pendingWake_.push_back(&component);
  } else {
    refresh(component);
  }
}

// Brings the hooks in line with the component's state and runs none when they already agree, so a
// repeated call does no harm. The flags are set before the hooks run, so a hook that leads back
// here does not start itself again.
void Engine::refresh(Component& c) {
  if (c.isDestroyed()) return;
  GameObject& object = *c.gameObject_;
  if (!c.awoken_) {
    if (!object.activeInHierarchy() || building()) return;
    c.awoken_ = true;
    c.awake();
    if (c.isDestroyed()) return;
  }
  bool shouldRun = c.enabled_ && object.activeInHierarchy();
  if (shouldRun && !c.enableApplied_) {
    c.enableApplied_ = true;
    c.onEnable();
    if (!c.started_ && !c.wantsStart_ && !c.isDestroyed()) {
      c.wantsStart_ = true;
      startQueue_.push_back(&c);
    }
  } else if (!shouldRun && c.enableApplied_) {
    c.enableApplied_ = false;
    c.onDisable();
  }
}

void Engine::markDestroyed(Component& c) {
  if (c.isDestroyed()) return;
  const bool heard = c.listensForStays();
  c.destroyed_ = true;
  handles_.invalidate(c.handle_);
  scheduler_.cancelAll(c.instanceId());
  if (c.enableApplied_) {
    c.enableApplied_ = false;
    c.onDisable();
  }
  if (c.awoken_) c.onDestroy();
  // Anything scheduled from those callbacks is dropped too.
  scheduler_.cancelAll(c.instanceId());
  if (heard) c.gameObject_->loseStayListener();
  --liveComponents_;
  hasDestroyedComponents_ = true;
}

void Engine::markDestroyed(GameObject& object) {
  object.destroyed_ = true;
  handles_.invalidate(object.handle_);
  object.scene_->hasDestroyed_ = true;
  // Listeners that waited for this object to go hear stays again, before anything else runs.
  if (!object.unmuteOnDestroy_.empty()) {
    std::vector<Ref<Component>> waiting;
    waiting.swap(object.unmuteOnDestroy_);
    for (const Ref<Component>& r : waiting) {
      if (Component* c = r.get()) c->muteStays(false);
    }
  }
  for (auto& c : object.components_) markDestroyed(*c);
  // Index loop: callbacks may add children, which are destroyed with the rest.
  for (size_t i = 0; i < object.children_.size(); ++i) {
    GameObject* child = object.children_[i];
    if (!child->isDestroyed()) markDestroyed(*child);
  }
}

void Engine::destroy(GameObject* object) {
  if (!object || object->isDestroyed()) return;
  markDestroyed(*object);
  // The parent's list drops it on its next read and before the memory goes.
  if (GameObject* parent = object->parent_) {
    // The flag keeps a parent from entering the list twice when several children go in one frame.
    if (!parent->childrenDirty_) {
      parent->childrenDirty_ = true;
      dirtyParents_.push_back(parent);
    }
  } else {
    object->scene_->markRootDestroyed();
  }
}

void Engine::destroy(Component* component) {
  if (!component || component->isDestroyed()) return;
  markDestroyed(*component);
  destroyedOwners_.push_back(component->gameObject_);
}

// Moves the whole tree, since a child is created in its parent's scene: calling this on a
// grandchild also keeps the root and its other branches.
void Engine::dontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  if (&root->scene() == persistent_.get()) return;
  Scene& from = root->scene();
  from.removeRoot(root);
  persistent_->addRoot(root);
  from.transfer(*root, *persistent_);
}

// For "/A/B/C" the root is A and the rest, "B/C", is walked one name at a time. Among children of
// one name the first active one is taken, with no second try if the path fails below it.
GameObject* Engine::find(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  GameObject* object = scene_->findRoot(first);
  if (!object) object = persistent_->findRoot(first);
  if (!object || slash == std::string_view::npos) return object;
  std::string_view rest = path.substr(slash + 1);
  while (object && !rest.empty()) {
    size_t next = rest.find('/');
    std::string_view part = rest.substr(0, next);
    GameObject* found = nullptr;
    for (GameObject* child : object->children_) {
      if (!child->isDestroyed() && child->activeInHierarchy() && child->name() == part) {
        found = child;
        break;
      }
    }
    object = found;
    rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
  }
  return object;
}

void Engine::collectTagged(const Scene& scene, std::string_view tag,
                           std::vector<GameObject*>& out) const {
  for (const auto& o : scene.objects()) {
    if (!o->isDestroyed() && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
  }
}

std::vector<GameObject*> Engine::findWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  collectTagged(*scene_, tag, out);
  size_t fromScene = out.size();
  collectTagged(*persistent_, tag, out);
  if (fromScene != out.size()) {
    std::sort(out.begin(), out.end(),
              [](GameObject* a, GameObject* b) { return a->instanceId() < b->instanceId(); });
  }
  return out;
}

// The active scene is searched first, so the answer can differ from the first of findWithTag when
// a persistent object has a lower id.
GameObject* Engine::findOneWithTag(std::string_view tag) const {
  for (const Scene* s : {scene_.get(), persistent_.get()}) {
    for (const auto& o : s->objects()) {
      if (!o->isDestroyed() && o->activeInHierarchy() && o->tag() == tag) return o.get();
    }
  }
  return nullptr;
}

void Engine::missingService(const char* type) {
  logError("engine", std::string("no service of type ") + type + " (add it with addService)");
  std::abort();
}

namespace {

bool runsBefore(const EngineSystem* a, const EngineSystem* b) {
  FramePlace pa = a->place();
  FramePlace pb = b->place();
  if (pa.phase != pb.phase) return pa.phase < pb.phase;
  return pa.rank < pb.rank;
}

}  // namespace

void Engine::addSystem(EngineSystem* system) {
  assert(system && "addSystem of null");
  if (std::find(systems_.begin(), systems_.end(), system) != systems_.end() ||
      std::find(joining_.begin(), joining_.end(), system) != joining_.end()) {
    return;
  }
  // A system added during a frame waits here until the next frame starts; one added twice is
  // ignored above.
  joining_.push_back(system);
  if (!inFrame_) joinSystems();
}

void Engine::removeSystem(EngineSystem* system) {
  std::erase(joining_, system);
  auto it = std::find(systems_.begin(), systems_.end(), system);
  if (it == systems_.end()) return;
  // Never shift the list under a running pass: blank the entry, compact at the next join.
  *it = nullptr;
  systemsDirty_ = true;
  if (!inFrame_) joinSystems();
}

void Engine::joinSystems() {
  // Blanks must go before the search below, since runsBefore would follow a null pointer.
  if (systemsDirty_) {
    std::erase(systems_, nullptr);
    systemsDirty_ = false;
  }
  if (joining_.empty()) return;
  for (EngineSystem* s : joining_) {
    // After every system of the same phase and rank: equal ranks keep the order of adding.
    auto at = std::upper_bound(systems_.begin(), systems_.end(), s, runsBefore);
    systems_.insert(at, s);
  }
  joining_.clear();
}

std::vector<EngineSystem*> Engine::systemsInOrder() const {
  std::vector<EngineSystem*> out;
  for (EngineSystem* s : systems_) {
    if (s) out.push_back(s);
  }
  return out;
}

template <class F>
void Engine::eachSystem(FramePhase phase, F&& run) {
  // Index loop over a list that only changes in joinSystems; removed entries read as null.
  for (size_t i = 0; i < systems_.size(); ++i) {
    EngineSystem* s = systems_[i];
    if (s && s->place().phase == phase) run(*s);
  }
}

template <class F>
void Engine::eachSystem(F&& run) {
  for (size_t i = 0; i < systems_.size(); ++i) {
    if (EngineSystem* s = systems_[i]) run(*s);
  }
}

void Engine::runStarts() {
  if (startQueue_.empty()) return;
  std::vector<Component*> queue;
  // Taken out whole, so starts queued by a start hook wait for the next frame.
  queue.swap(startQueue_);
  for (Component* c : queue) {
    // Cleared even for a component that is then skipped: one disabled before its start can queue
    // again when enabled.
    c->wantsStart_ = false;
    if (c->isDestroyed() || c->started_ || !c->enableApplied_) continue;
    c->started_ = true;
    c->start();
  }
}

void Engine::frame(double realSeconds) {
  float real = static_cast<float>(std::clamp(realSeconds, 0.0, double(time_.maximumDeltaTime)));
  time_.unscaledDeltaTime = real;
  time_.deltaTime = real * time_.timeScale;
  time_.unscaledTime += real;

  joinSystems();
  inFrame_ = true;
  runStarts();
  eachSystem(FramePhase::Input, [](EngineSystem& s) { s.input(); });

  fixedAccumulator_ += time_.deltaTime;
  const float step = time_.fixedDeltaTime;
  // A small tolerance keeps 1/60 frames from drifting a step late through rounding.
  while (step > 0.0f && fixedAccumulator_ + 1e-9 >= step) {
    fixedAccumulator_ -= step;
    eachSystem(FramePhase::FixedStep, [step](EngineSystem& s) { s.fixedStep(step); });
    tick(fixedUpdaters_, &Component::fixedUpdate, &Component::skipsFixedUpdate_);
  }

  time_.time += time_.deltaTime;
  tick(updaters_, &Component::update, &Component::skipsUpdate_);

  scheduler_.runDue(time_.time);
  const float deltaTime = time_.deltaTime;
  eachSystem(FramePhase::AfterUpdate, [deltaTime](EngineSystem& s) { s.afterUpdate(deltaTime); });

  flushDestroyed();
  applyPendingLoad();
  ++time_.frameCount;
  eachSystem(FramePhase::Render, [](EngineSystem& s) { s.render(); });
  inFrame_ = false;
  // A save that another process's lock or a full disk stopped is tried again from here.
  store_.retryFailedSave();
}

void Engine::tick(std::vector<Component*>& list, void (Component::*hook)(),
                  bool Component::*skips) {
  // Components added during the pass wait for the next frame.
  size_t count = list.size();
  bool learnt = false;
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c->started_ && c->enableApplied_ && !c->isDestroyed()) {
      (c->*hook)();
      learnt |= c->*skips;
    }
  }
  // Those that ran the base hook leave the list for good (the list keeps creation order).
  if (learnt) std::erase_if(list, [skips](Component* c) { return c->*skips; });
}

void Engine::flushDestroyed() {
  if (hasDestroyedComponents_) {
    hasDestroyedComponents_ = false;
    // These lists hold plain pointers and must drop the destroyed components before
    // releaseDestroyed frees them.
    std::erase_if(updaters_, [](Component* c) { return c->isDestroyed(); });
    std::erase_if(fixedUpdaters_, [](Component* c) { return c->isDestroyed(); });
    std::erase_if(startQueue_, [](Component* c) { return c->isDestroyed(); });
    for (GameObject* owner : destroyedOwners_) {
      if (!owner->isDestroyed()) {
        std::erase_if(owner->components_, [](const auto& c) { return c->isDestroyed(); });
      }
    }
    destroyedOwners_.clear();
  }
  for (GameObject* parent : dirtyParents_) {
    if (!parent->isDestroyed() && parent->childrenDirty_) parent->compactChildren();
  }
  dirtyParents_.clear();
  scene_->releaseDestroyed();
  persistent_->releaseDestroyed();
}

void Engine::unloadActiveScene() {
  eachSystem([](EngineSystem& s) { s.sceneUnloading(); });
  std::vector<GameObject*> roots = scene_->roots();
  for (GameObject* root : roots) destroy(root);
  flushDestroyed();
}

bool Engine::loadSceneNow(std::string_view name) {
  const SceneManager::Entry* entry = scenes_.entry(name);
  if (!entry) {
    logError("scene", "no scene named " + vt::quoted(name));
    return false;
  }
  // Copied, because hooks run while unloading could change the scene table that entry points into.
  SceneManager::Builder builder = entry->builder;
  int index = scenes_.indexOf(name);
  unloadActiveScene();
  scene_ = std::make_unique<Scene>(std::string(name), index);
  scenes_.activeName_ = std::string(name);
  scenes_.activeIndex_ = index;
  fixedAccumulator_ = 0.0;
  beginBuild();
  if (builder) builder(*scene_);
  endBuild();
  eachSystem([](EngineSystem& s) { s.sceneLoaded(); });
  return true;
}

void Engine::applyPendingLoad() {
  if (!scenes_.pending_) return;
  // Copied and cleared before loading, so a load requested while this one builds is kept for the
  // next frame.
  std::string name = *scenes_.pending_;
  scenes_.pending_.reset();
  loadSceneNow(name);
}

}  // namespace vt
