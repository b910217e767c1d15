/*
 * Keeps a property record for each of the five cell kinds and draws the panel entry of one of
 * them. `propertyInit()` has to run first: it builds the records, names the object and fills the
 * picture and title. The other methods look a record up by kind name and give zero, an empty text
 * or no change when it is not there. Later counts come in through `dynamicPropertyChange()`, as
 * `Cellfactory` does with its waiting items.
 */
#include "immune/Cellgenerator.h"

#include <array>

#include "core/Identifiers.h"
#include "core/Language.h"
#include "immune/Cellpropertys.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// Fixed data of one kind. `name` is the key of its record and has to equal the name passed by
// callers, such as those in `Cellfactory::celldiction`; otherwise no record is found.
struct Kind {
  const char* name;
  const char* factoryname;
  const char* sprite;
};
// The T cell's picture is a resource of its own; the others are sprites of the sheet
// "alltheimgs".
constexpr std::array<Kind, 5> kKinds{{{"Macrophages", "Mcell", "alltheimgs/alltheimgs_94"},
                                      {"Naturalkiller", "Ncell", "alltheimgs/alltheimgs_103"},
                                      {"Dendritic", "Dcell", "alltheimgs/alltheimgs_105"},
                                      {"Bcell", "Bcell", "alltheimgs/alltheimgs_58"},
                                      {"Tcell", "Tcell", "TCMG"}}};
}  // namespace

// The key strings set here are the ones the readers ask for. The type of each value matters too,
// as `number()` sees only ints and `textOf()` only strings.
Cellgenerator::Record Cellgenerator::factoryTypePropertyInit(const vt::Sprite* sp,
                                                             const std::string& factoryname,
                                                             int buildcounts, int alivecounts,
                                                             int cos, const std::string& mhc) {
  return {{"sprite", sp},
          {"factoryname", factoryname},
          {"buildcounts", buildcounts},
          {"alivecounts", alivecounts},
          {"cost", cos},
          {"mhc", mhc}};
}

// Overwrites the records of all five kinds, so counts go back to 0 and markers to empty.
void Cellgenerator::initDiction() {
  vt::ResourceRegistry& resources = vt::Engine::current().resources();
  for (const Kind& kind : kKinds) {
    const vt::Sprite* picture = resources.find<vt::Sprite>(kind.sprite);
    spritecellimgdic[kind.name] = factoryTypePropertyInit(picture, kind.factoryname, 0, 0,
                                                          Cellpropertys::priceOf(kind.name), "");
  }
}

int Cellgenerator::number(const std::string& name, const std::string& key) const {
  auto record = spritecellimgdic.find(name);
  if (record == spritecellimgdic.end()) return 0;
  auto value = record->second.find(key);
  if (value == record->second.end()) return 0;
  // A value of another type reads as 0, just like a missing one: asking for "factoryname" here
  // gives 0.
  const int* n = std::get_if<int>(&value->second);
  return n ? *n : 0;
}

std::string Cellgenerator::textOf(const std::string& name, const std::string& key) const {
  auto record = spritecellimgdic.find(name);
  if (record == spritecellimgdic.end()) return {};
  auto value = record->second.find(key);
  if (value == record->second.end()) return {};
  const std::string* s = std::get_if<std::string>(&value->second);
  return s ? *s : std::string();
}

// The two unnamed numbers have no effect; counts start at 0 through `initDiction()`. Calling this
// again therefore also drops counts and markers gathered so far.
void Cellgenerator::propertyInit(const std::string& name, int, int, const std::string& mhc) {
  initDiction();
  gameObject().setName(name);
  auto record = spritecellimgdic.find(name);
  if (record == spritecellimgdic.end()) return;
  if (vt::Image* picture = currentimgobj.get()) {
    // The record holds a sprite pointer, so `get_if` yields a pointer to that pointer, or null if
    // the value has another type.
    if (const vt::Sprite* const* sp = std::get_if<const vt::Sprite*>(&record->second["sprite"])) {
      picture->setSprite(*sp);
    }
    if (name == Identifiers::panelbcell) {
      if (auto* rt = picture->gameObject().getComponent<vt::RectTransform>()) {
        rt->sizeDelta = {45.0f, 75.0f};
      }
    }
  }
  // Only the B and T cell entries take the marker passed in; the other kinds keep the empty text
  // from `initDiction()`.
  if (name == Identifiers::panelbcell || name == Identifiers::paneltcell)
    record->second["mhc"] = mhc;
  std::string factoryname = textOf(name, "factoryname");
  if (vt::Text* title = cellname.get()) {
    // The first letter of the factory name goes before the translated word: for "Mcell", with the
    // word "cell" and a price of 50, the title is "Mcell |cost:50p".
    title->text = factoryname.substr(0, 1) + Language::getTextTranslate("cell") +
                  " |cost:" + std::to_string(number(name, "cost")) + "p";
  }
}

void Cellgenerator::updateMhc(const std::string& name, const std::string& mhc) {
  auto record = spritecellimgdic.find(name);
  if (record == spritecellimgdic.end()) return;
  // Markers pile up in one text separated by "|": "a" followed by "b" gives "a|b", while an empty
  // start gives "|b".
  record->second["mhc"] = textOf(name, "mhc") + "|" + mhc;
}

void Cellgenerator::dynamicPropertyChange(const std::string& name, const std::string& property,
                                          int propertyvalue) {
  auto record = spritecellimgdic.find(name);
  if (record == spritecellimgdic.end()) return;
  record->second[property] = propertyvalue;
  // There are two count texts: "buildcounts" goes to the first, and every other property name is
  // shown in the alive count.
  vt::Ref<vt::Text>& shown = property == "buildcounts" ? currentbuildcounts : currentalivecounts;
  if (vt::Text* text = shown.get()) text->text = std::to_string(propertyvalue);
}
