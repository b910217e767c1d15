/*
 * Looks up the stage's main objects and components by path and remembers them in shared
 * references. Getters and setters have the same name: without an argument the cached value is
 * returned, searching when it is empty, and with one it is replaced. Resetting empties every
 * cache, so the next getter call searches again.
 */
#include "core/Finder.h"

#include <string>

#include "body/Bodycellmanager.h"
#include "body/KidneyCotroller.h"
#include "body/Livercontroller.h"
#include "body/Mindcontroller.h"
#include "control/Thecelltable.h"
#include "control/Toucher.h"
#include "core/Globaldatas.h"
#include "immune/immunecellprefabs.h"
#include "pathogens/Antigenmind.h"
#include "platform/core/Engine.h"

namespace {
// Fills an empty (or gone) component cache from the object at `path`.
template <class T>
T* cachedComponent(vt::Ref<T>& cache, std::string_view path) {
  // A failed search leaves the cache empty, so it is repeated on each call until the object
  // exists.
  if (!cache) {
    vt::GameObject* object = Finder::findByPath(path);
    cache = object ? object->getComponent<T>() : nullptr;
  }
  return cache.get();
}

vt::GameObject* cachedObject(vt::Ref<vt::GameObject>& cache, std::string_view path) {
  if (!cache) cache = Finder::findByPath(path);
  return cache.get();
}
}  // namespace

// Paths are relative to Globaldatas::MAINPATH, and the result is null when no engine exists, so
// getters can be called then too.
vt::GameObject* Finder::findByPath(std::string_view path) {
  if (!vt::Engine::exists()) return nullptr;
  return vt::Engine::current().find(Globaldatas::MAINPATH + std::string(path));
}

// The component and the object getter below use the same path but separate caches, so setting one
// does not change the other.
Antigenmind* Finder::Setatgmind() { return cachedComponent(atgmind, "antigen"); }
vt::GameObject* Finder::Setantigen() { return cachedObject(antigen, "antigen"); }
Thecelltable* Finder::Settctb() { return cachedComponent(tctb, "thecell"); }
Bodycellmanager* Finder::Setbdmngr() { return cachedComponent(bdmngr, "organs"); }
Livercontroller* Finder::Setlvctler() { return cachedComponent(lvctler, "organs/Liver"); }
vt::GameObject* Finder::Setchannel() { return cachedObject(channel, "Channel"); }
Mindcontroller* Finder::Setmdctlr() { return cachedComponent(mdctlr, "organs/Brain"); }
KidneyCotroller* Finder::Setkdctlr() { return cachedComponent(kdctlr, "organs/Kidney"); }
immunecellprefabs* Finder::Setprefabcontainerscript() {
  return cachedComponent(prefabcontainerscript, "Prefabcontainer");
}

vt::GameObject* Finder::Setthetoucerobj() {
  if (!thetoucerobj) {
    thetoucerobj = findByPath("Toucher");
    // Fills the component cache on the way, but keeps a Toucher that was set explicitly.
    if (!tcer && thetoucerobj) tcer = thetoucerobj->getComponent<Toucher>();
  }
  return thetoucerobj.get();
}

Toucher* Finder::Settcer() {
  if (!tcer) {
    vt::GameObject* object = Setthetoucerobj();
    // Still needed when the object was already cached: the call above then skips its search and
    // leaves tcer empty.
    if (!tcer && object) tcer = object->getComponent<Toucher>();
  }
  return tcer.get();
}

// Passing null empties the cache, which makes the matching getter search by path again.
void Finder::Setatgmind(Antigenmind* value) { atgmind = value; }
void Finder::Setantigen(vt::GameObject* value) { antigen = value; }
void Finder::Settctb(Thecelltable* value) { tctb = value; }
void Finder::Setbdmngr(Bodycellmanager* value) { bdmngr = value; }
void Finder::Setlvctler(Livercontroller* value) { lvctler = value; }
void Finder::Setchannel(vt::GameObject* value) { channel = value; }
void Finder::Setthetoucerobj(vt::GameObject* value) { thetoucerobj = value; }
void Finder::Settcer(Toucher* value) { tcer = value; }
void Finder::Setmdctlr(Mindcontroller* value) { mdctlr = value; }
void Finder::Setkdctlr(KidneyCotroller* value) { kdctlr = value; }
void Finder::Setprefabcontainerscript(immunecellprefabs* value) { prefabcontainerscript = value; }

// Drops the references only; the objects they point to are not destroyed.
void Finder::resetDate() {
  atgmind.reset();
  antigen.reset();
  tcer.reset();
  thetoucerobj.reset();
  kdctlr.reset();
  mdctlr.reset();
  channel.reset();
  lvctler.reset();
  bdmngr.reset();
  prefabcontainerscript.reset();
  tctb.reset();
}
