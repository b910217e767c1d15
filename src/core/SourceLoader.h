#pragma once

#include <string_view>

#include "platform/core/ResourceRegistry.h"
#include "platform/render/Sprite.h"

/// Cached loads of stored resources (templates and sprites) by resource path. A getter loads when
/// its cache is empty, then returns the cache; a setter stores the given value. Loaded resources
/// stay cached for the run (the engine's resource registry owns them). A static holder.
class SourceLoader {
 public:
  static inline const vt::Template* lianqiuprefab = nullptr;
  static inline const vt::Template* putaoprefab = nullptr;
  static inline const vt::Template* youmenprefab = nullptr;
  static inline const vt::Template* shuyiprefab = nullptr;
  static inline const vt::Template* vyiganprefab = nullptr;
  static inline const vt::Template* kuangquanprefab = nullptr;
  static inline const vt::Template* AudioPieceprefab = nullptr;
  static inline const vt::Template* kesaprefab = nullptr;
  static inline const vt::Template* liuganprefab = nullptr;
  static inline const vt::Template* cancerprefab = nullptr;
  static inline const vt::Sprite* multis_off = nullptr;
  static inline const vt::Sprite* multis_on = nullptr;
  static inline const vt::Template* multiselectionprefab = nullptr;

  /// Templates by resource path: "multiselection", "cancer", "liugan", "kesa", "AudioPiece",
  /// "kuangquan", "vyigan", "shuyi", "youmen", "lianqiu", "putao". Null when none is stored.
  static const vt::Template* Setmultiselectionprefab();
  static void Setmultiselectionprefab(const vt::Template* value) { multiselectionprefab = value; }
  static const vt::Template* Setcancerprefab();
  static void Setcancerprefab(const vt::Template* value) { cancerprefab = value; }
  static const vt::Template* Setliuganprefab();
  static void Setliuganprefab(const vt::Template* value) { liuganprefab = value; }
  static const vt::Template* Setkesaprefab();
  static void Setkesaprefab(const vt::Template* value) { kesaprefab = value; }
  static const vt::Template* SetAudioPieceprefab();
  static void SetAudioPieceprefab(const vt::Template* value) { AudioPieceprefab = value; }
  static const vt::Template* Setkuangquanprefab();
  static void Setkuangquanprefab(const vt::Template* value) { kuangquanprefab = value; }
  static const vt::Template* Setvyiganprefab();
  static void Setvyiganprefab(const vt::Template* value) { vyiganprefab = value; }
  static const vt::Template* Setshuyiprefab();
  static void Setshuyiprefab(const vt::Template* value) { shuyiprefab = value; }
  static const vt::Template* Setyoumenprefab();
  static void Setyoumenprefab(const vt::Template* value) { youmenprefab = value; }
  static const vt::Template* Setlianqiuprefab();
  static void Setlianqiuprefab(const vt::Template* value) { lianqiuprefab = value; }
  static const vt::Template* Setputaoprefab();
  static void Setputaoprefab(const vt::Template* value) { putaoprefab = value; }

  /// Sprites of the multi-selection button, off ("menuicon/selection_off") and on
  /// ("menuicon/selection"). Null when none is stored.
  static const vt::Sprite* Setmultis_off();
  static void Setmultis_off(const vt::Sprite* value) { multis_off = value; }
  static const vt::Sprite* Setmultis_on();
  static void Setmultis_on(const vt::Sprite* value) { multis_on = value; }

  /// Empties every cache.
  static void resetDate();

  /// The template at `path` in the running engine's registry, or null.
  static const vt::Template* loadTemplate(std::string_view path);
};
