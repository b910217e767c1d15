/*
 * Looks up templates and sprites in the running engine's resource registry and keeps the pointers
 * in static slots. Each getter passes its own slot by reference to a helper, which searches by
 * path while the slot is null and then returns what it holds. A non-null value stored through a
 * setter is therefore returned in place of the registry's until resetDate empties the slots.
 */
#include "core/SourceLoader.h"

#include "platform/core/Engine.h"

namespace {
// A null result is not remembered: a path that was not found, or was asked for before an engine
// exists, is looked up again on the next call.
const vt::Template* cached(const vt::Template*& cache, std::string_view path) {
  if (!cache) cache = SourceLoader::loadTemplate(path);
  return cache;
}

const vt::Sprite* cachedSprite(const vt::Sprite*& cache, std::string_view path) {
  // The engine check comes first because current() is needed for the lookup; without an engine the
  // slot stays null.
  if (!cache && vt::Engine::exists())
    cache = vt::Engine::current().resources().find<vt::Sprite>(path);
  return cache;
}
}  // namespace

const vt::Template* SourceLoader::loadTemplate(std::string_view path) {
  if (!vt::Engine::exists()) return nullptr;
  return vt::Engine::current().resources().findTemplate(path);
}

const vt::Template* SourceLoader::Setmultiselectionprefab() {
  return cached(multiselectionprefab, "multiselection");
}
const vt::Template* SourceLoader::Setcancerprefab() { return cached(cancerprefab, "cancer"); }
const vt::Template* SourceLoader::Setliuganprefab() { return cached(liuganprefab, "liugan"); }
const vt::Template* SourceLoader::Setkesaprefab() { return cached(kesaprefab, "kesa"); }
const vt::Template* SourceLoader::SetAudioPieceprefab() {
  return cached(AudioPieceprefab, "AudioPiece");
}
const vt::Template* SourceLoader::Setkuangquanprefab() {
  return cached(kuangquanprefab, "kuangquan");
}
const vt::Template* SourceLoader::Setvyiganprefab() { return cached(vyiganprefab, "vyigan"); }
const vt::Template* SourceLoader::Setshuyiprefab() { return cached(shuyiprefab, "shuyi"); }
const vt::Template* SourceLoader::Setyoumenprefab() { return cached(youmenprefab, "youmen"); }
const vt::Template* SourceLoader::Setlianqiuprefab() { return cached(lianqiuprefab, "lianqiu"); }
const vt::Template* SourceLoader::Setputaoprefab() { return cached(putaoprefab, "putao"); }

const vt::Sprite* SourceLoader::Setmultis_off() {
  return cachedSprite(multis_off, "menuicon/selection_off");
}
const vt::Sprite* SourceLoader::Setmultis_on() {
  return cachedSprite(multis_on, "menuicon/selection");
}

// Drops only the pointers, as the registry owns the resources. The next getter call searches
// again, so no slot keeps a pointer from an earlier registry.
void SourceLoader::resetDate() {
  lianqiuprefab = nullptr;
  putaoprefab = nullptr;
  youmenprefab = nullptr;
  shuyiprefab = nullptr;
  vyiganprefab = nullptr;
  kuangquanprefab = nullptr;
  AudioPieceprefab = nullptr;
  kesaprefab = nullptr;
  liuganprefab = nullptr;
  cancerprefab = nullptr;
  multis_off = nullptr;
  multis_on = nullptr;
  multiselectionprefab = nullptr;
}
