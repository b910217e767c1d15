#include "frontend/LevelitemController.h"

#include "core/AudioEngineController.h"
#include "core/Language.h"
#include "frontend/MenuOffer.h"
#include "frontend/SceneFlow.h"
#include "frontend/Stagerecord.h"
#include "platform/core/Engine.h"

void LevelitemController::renderGui(const std::string& text, const std::string& img, int inx,
                                    bool showlock) {
  if (vt::Text* label = name_text.get()) label->text = text;
  if (vt::Image* picture = levelimg.get()) picture->setSprite(img);
  index = inx;
  if (vt::GameObject* lock = lockimg.get()) lock->setActive(showlock);
}

void LevelitemController::renderBest(std::optional<double> seconds) {
  vt::Text* line = besttext.get();
  if (!line) return;
  // The whole line object is switched, so a stage without a time shows no empty label.
  line->gameObject().setActive(seconds.has_value());
  if (seconds) {
    line->text = Language::getTextTranslate("summary_best") + " " + Stagerecord::clock(*seconds);
  }
}

bool LevelitemController::locked() const {
  const vt::GameObject* lock = lockimg.get();
  // An entry without a lock object counts as open.
  return lock && lock->activeSelf();
}

void LevelitemController::handleImageClick() {
  if (locked()) {
    AudioEngineController::play("uifailed");
    return;
  }
  AudioEngineController::play("uiclick");
  if (MenuOffer::holdsBack()) return;
  SceneFlow::load("Stage" + std::to_string(index));
}
