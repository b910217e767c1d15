/*
 * Keeps the language and volume settings in step with what the screen shows. `lgvgdic` and
 * `lgvgitemlist` run parallel to `Language::languages()`: one index means the same language in all
 * three. The records must therefore be filled before they are marked, and marked before the
 * entries and texts are drawn, which is the order `start()` follows. A new choice repeats the
 * marking and drawing but not the filling. The volume takes a separate path, from the slider
 * straight to the audio system and the store, and `restoreVolume()` brings it back without needing
 * a screen.
 */
#include "frontend/SettingController.h"

#include <cmath>

#include "core/AudioEngineController.h"
#include "core/Language.h"
#include "frontend/Lgvgitemcontroller.h"
#include "frontend/SceneFlow.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

void SettingController::start() {
  initOption();
  setSelectedLanguage();
  renderLgvgItem();
  currentTextRender(false);
  hiddeScrollview(false);
}

void SettingController::initOption() {
  lgvgdic.clear();
  for (const LanguageOption& option : Language::languages()) {
    lgvgdic.push_back({{std::string(option.code), std::string(option.shownName)}});
  }
}

void SettingController::setSelectedLanguage() {
  // An unknown stored code shows English texts: the box shows English too.
  std::string current(Language::codeShown(Language::getSystemLanguage()));
  for (size_t i = 0; i < lgvgdic.size(); ++i) {
    // The record is itself keyed by the code, so the code to compare comes from the table at the
    // same index.
    const std::string code(Language::languages()[i].code);
    lgvgdic[i]["selected"] = code == current ? "True" : "False";
  }
}

void SettingController::renderLgvgItem() {
  vt::Engine& engine = vt::Engine::current();
  for (size_t i = 0; i < lgvgdic.size(); ++i) {
    const LanguageOption& option = Language::languages()[i];
    if (lgvgitemlist.size() <= i) {
      // Without the template or the container nothing can be made; the list stays short, so a
      // later call tries again from this index.
      if (!lgvgprefab || !scrollcontent) return;
      vt::GameObject& entry = engine.instantiate(*lgvgprefab, scrollcontent.get());
      entry.setName("lang" + std::string(option.code));
      // The slot is added even if the entry has no such component, so that later indexes still
      // match their languages; the null check below skips it.
      lgvgitemlist.emplace_back(entry.getComponent<Lgvgitemcontroller>());
    }
    if (Lgvgitemcontroller* item = lgvgitemlist[i].get()) {
      item->renderGUI(std::string(option.shownName), lgvgdic[i]["selected"] == "True", this,
                      static_cast<int>(i), std::string(option.code));
    }
  }
}

std::string SettingController::percentText(float value) {
  // The small allowance keeps 0.57 at 57 % although 0.57f × 100 is a hair under 57.
  return std::to_string(static_cast<int>(value * 100.0f + 1e-3f)) + "%";
}

void SettingController::currentTextRender(bool isdynamic) {
  if (!isdynamic) {
    float volume = vt::Engine::current().service<vt::AudioSystem>().volume();
    // Set without notifying, so that drawing the screen does not come back as a slide through
    // `handleSlideOfSlider` and write the store.
    if (vt::Slider* bar = slider.get()) bar->setValueWithoutNotify(volume);
    if (vt::Text* percent = presontagetext.get()) percent->text = percentText(volume);
  }
  if (vt::Text* label = volumntext.get()) label->text = Language::getTextTranslate("volume") + ":";
  if (vt::Text* label = screentitle.get()) label->text = Language::getTextTranslate("menu2");
  if (vt::Text* label = titletext.get()) {
    label->text = Language::getTextTranslate("language") + ":";
  }
  if (vt::Text* current = lgvgtext.get()) {
    for (size_t i = 0; i < lgvgdic.size(); ++i) {
      if (lgvgdic[i]["selected"] == "True") {
        current->text = std::string(Language::languages()[i].shownName);
      }
    }
  }
}

void SettingController::handleClickOfLgvgText() {
  AudioEngineController::play("uisource");
  hiddeScrollview(true);
}

// The new language must already be set before this call: it takes no argument and marks whatever
// `Language::getSystemLanguage()` returns.
void SettingController::changeLanguage() {
  AudioEngineController::play("uisource");
  setSelectedLanguage();
  renderLgvgItem();
  currentTextRender(true);
  invoke("hideScrollviewWithNoParam", kCloseDelay, [this] { hideScrollviewWithNoParam(); });
}

void SettingController::hiddeScrollview(bool value) {
  if (vt::GameObject* list = scrollview.get()) list->setActive(value);
}

void SettingController::hideScrollviewWithNoParam() { hiddeScrollview(false); }

void SettingController::handleSlideOfSlider(float value) {
  vt::Engine& engine = vt::Engine::current();
  engine.service<vt::AudioSystem>().setVolume(value);
  // Rounded to the nearest thousandth, so 0.4567 is stored as 457 and `restoreVolume()` later
  // applies 0.457.
  engine.store().setInt(kVolumeKey, static_cast<int>(std::lround(value * 1000.0f)));
  if (vt::Text* percent = presontagetext.get()) percent->text = percentText(value);
}

void SettingController::restoreVolume() {
  vt::Engine& engine = vt::Engine::current();
  // With nothing stored the audio system keeps its own volume; going on would force the fallback
  // of 1000, which is 1.0.
  if (!engine.store().hasKey(kVolumeKey)) return;
  float stored = static_cast<float>(engine.store().getInt(kVolumeKey, 1000)) / 1000.0f;
  engine.service<vt::AudioSystem>().setVolume(stored);
}

void SettingController::handleBackClick() {
  AudioEngineController::play("uisource");
  SceneFlow::load("Face");
}
