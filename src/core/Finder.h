#pragma once

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Antigenmind;
class Toucher;
class KidneyCotroller;
class Mindcontroller;
class Livercontroller;
class Bodycellmanager;
class immunecellprefabs;
class Thecelltable;

/// Cached look-ups of the battle scene's objects by scene path (`Globaldatas::MAINPATH` +
/// path; active objects only). A getter looks up when its cache is empty, or when the cached
/// object no longer exists, then returns the cache; a setter stores the given value. The
/// caches hold handles only. A static holder for the whole run.
// Declared here, at the bottom of the rules, so that every subsystem can use the look-ups; the
// definitions live in stage/Finder.cpp, on top, because they need every type they return.
class Finder {
 public:
  static inline vt::Ref<Antigenmind> atgmind;
  static inline vt::Ref<vt::GameObject> antigen;
  static inline vt::Ref<Toucher> tcer;
  static inline vt::Ref<vt::GameObject> thetoucerobj;
  static inline vt::Ref<KidneyCotroller> kdctlr;
  static inline vt::Ref<Mindcontroller> mdctlr;
  static inline vt::Ref<vt::GameObject> channel;
  static inline vt::Ref<Livercontroller> lvctler;
  static inline vt::Ref<Bodycellmanager> bdmngr;
  static inline vt::Ref<immunecellprefabs> prefabcontainerscript;
  static inline vt::Ref<Thecelltable> tctb;

  /// The commander on "antigen".
  static Antigenmind* Setatgmind();
  static void Setatgmind(Antigenmind* value);
  /// The antigen container "antigen".
  static vt::GameObject* Setantigen();
  static void Setantigen(vt::GameObject* value);
  /// `Thecelltable` on "thecell".
  static Thecelltable* Settctb();
  static void Settctb(Thecelltable* value);
  /// `Bodycellmanager` on "organs".
  static Bodycellmanager* Setbdmngr();
  static void Setbdmngr(Bodycellmanager* value);
  /// `Livercontroller` on "organs/Liver".
  static Livercontroller* Setlvctler();
  static void Setlvctler(Livercontroller* value);
  /// The object "Channel" (it carries `ChannelController`).
  static vt::GameObject* Setchannel();
  static void Setchannel(vt::GameObject* value);
  /// The object "Toucher"; looking it up also fills `tcer` when that is empty.
  static vt::GameObject* Setthetoucerobj();
  static void Setthetoucerobj(vt::GameObject* value);
  /// `Toucher` on the object "Toucher", found through `Setthetoucerobj`.
  static Toucher* Settcer();
  static void Settcer(Toucher* value);
  /// `Mindcontroller` on "organs/Brain".
  static Mindcontroller* Setmdctlr();
  static void Setmdctlr(Mindcontroller* value);
  /// `KidneyCotroller` on "organs/Kidney".
  static KidneyCotroller* Setkdctlr();
  static void Setkdctlr(KidneyCotroller* value);
  /// `immunecellprefabs` on "Prefabcontainer".
  static immunecellprefabs* Setprefabcontainerscript();
  static void Setprefabcontainerscript(immunecellprefabs* value);

  /// Empties all eleven caches, so that the next battle scene is looked up afresh.
  static void resetDate();

  /// The active object at `Globaldatas::MAINPATH` + `path`, or null (no caching).
  static vt::GameObject* findByPath(std::string_view path);
};
