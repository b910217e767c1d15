/*
 * Collects a pathogen class and a difficulty and hands both to the battle through `BagController`.
 * The class choice lives in `typedic`: a change is written there first, and `renderGUI()` then
 * copies the records to the panels at the same index. The slider takes its own path, keeping the
 * raw value in `difficulty` and the key last shown in `difftext`. The start button reads the raw
 * value and the selected index, not the key.
 */
#include "frontend/Skirmishcontroller.h"

#include "core/AudioEngineController.h"
#include "core/BagController.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "core/Language.h"
#include "core/utils.h"
#include "frontend/BreedController.h"
#include "frontend/MenuOffer.h"
#include "frontend/SceneFlow.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

void Skirmishcontroller::start() {
  Globaldatas::resetDate();
  utils::resetDate();
  Finder::resetDate();
  AudioEngineController::play("mainscene", "Play");
  AudioEngineController::play("battle", "Stop");
  if (vt::Text* label = hardtext.get()) label->text = Language::getTextTranslate("easy");
  if (vt::Text* heading = title.get()) heading->text = Language::getTextTranslate("select type");
  // Refilled on each start with the first class chosen, so `selectedIndex()` is 0 until the player
  // picks another. The names are translated here, once per start.
  typedic = {
      {Language::getTextTranslate("bacteria"), "varition/b_putao/b_putao_velocity", true},
      {Language::getTextTranslate("virus"), "varition/v_kuangquan/v_kuangquan_velocity", false},
      {Language::getTextTranslate("cancer"), "varition/o_cancer/o_cancer_velocity", false},
  };
  renderGUI();
}

void Skirmishcontroller::renderGUI() {
  vt::Engine& engine = vt::Engine::current();
  // Panels are made only while there are none; later calls just redraw them. If the template or
  // the parent is unset, the list stays empty and the next call tries again.
  if (breedlist.empty() && breedprefab && subpanel) {
    for (size_t i = 0; i < typedic.size(); ++i) {
      vt::GameObject& panel = engine.instantiate(*breedprefab, subpanel.get());
      panel.setName("breed" + std::to_string(i));
      if (vt::RectTransform* rt = panel.getComponent<vt::RectTransform>()) {
        // Stacks the panels downwards at a spacing of 115: y is -149, -264 and -379 for indexes 0,
        // 1 and 2.
        rt->anchoredPosition = {0.0f, -115.0f * static_cast<float>(i) - 149.0f};
      }
      breedlist.emplace_back(panel.getComponent<BreedController>());
    }
  }
  for (size_t i = 0; i < breedlist.size() && i < typedic.size(); ++i) {
    if (BreedController* breed = breedlist[i].get()) {
      breed->renderGUI(typedic[i].text, typedic[i].img, typedic[i].selected, static_cast<int>(i));
    }
  }
}

void Skirmishcontroller::changeSelectIndex(int index) {
  for (size_t i = 0; i < typedic.size(); ++i) {
    // Writing each flag clears the old choice in the same pass. An index outside the list leaves
    // none selected, and `selectedIndex()` then falls back to 0.
    typedic[i].selected = static_cast<int>(i) == index;
  }
  renderGUI();
}

// The upper bounds are inclusive: 0.33 is still "easy", 0.5 is "medium", and anything above 0.8 is
// "hard".
const char* Skirmishcontroller::difficultyKey(float value) {
  if (value <= 0.33f) return "easy";
  if (value <= 0.8f) return "medium";
  return "hard";
}

void Skirmishcontroller::handleSlideChange(float value) {
  difficulty = value;
  std::string key = difficultyKey(value);
  // Compared before `difftext` is overwritten, so the click sounds only when the key changes: 0.3
  // to 0.4 plays it, 0.4 to 0.5 does not.
  if (key != difftext) AudioEngineController::play("uisource");
  difftext = key;
  if (vt::Text* label = hardtext.get()) label->text = Language::getTextTranslate(difftext);
}

int Skirmishcontroller::selectedIndex() const {
  for (size_t i = 0; i < typedic.size(); ++i) {
    if (typedic[i].selected) return static_cast<int>(i);
  }
  return 0;
}

void Skirmishcontroller::handleClickOfGotoNext() {
  // The music changes when the battle starts (an offer may hold it back, and the player may
  // stay on this screen).
  vt::GameObject* bagObject = vt::Engine::current().find(Globaldatas::MAINPATH + "CloudBag");
  if (BagController* bag = bagObject ? bagObject->getComponent<BagController>() : nullptr) {
    bag->setParamValue(difficulty, selectedIndex());
  }
  AudioEngineController::play("uisource");
  // The bag is filled before this check, so the choice is already in place when an offer holds the
  // battle back.
  if (MenuOffer::holdsBack()) return;
  SceneFlow::load("Battlefield");
}

void Skirmishcontroller::handleBackClick() {
  AudioEngineController::play("uisource");
  SceneFlow::load("Face");
}
