/*
 * Plays the menu music, labels the buttons in the current language and maps a button index to a
 * scene or to quitting.
 */
#include "frontend/FaceController.h"

#include "core/AudioEngineController.h"
#include "core/Language.h"
#include "frontend/SceneFlow.h"

void FaceController::start() {
  AudioEngineController::play("mainscene", "Play");
  renderMenus();
}

void FaceController::renderMenus() {
  for (size_t i = 0; i < menus.size(); ++i) {
    // Both arrays hold four elements, so one index serves both; a button without a text object is
    // skipped.
    if (vt::Text* text = menus[i].get()) text->text = Language::getTextTranslate(menutext[i]);
  }
}

void FaceController::eventsHandler(int index) {
  // Sounds before the index is checked, so an index outside 0 to 3 still clicks but leads nowhere.
  AudioEngineController::play("uiclick");
  switch (index) {
    case 0:
      SceneFlow::load("Campaign");
      break;
    case 1:
      SceneFlow::load("Skirmishface");
      break;
    case 2:
      SceneFlow::load("Settingface");
      break;
    case 3:
      Exit();
      break;
    default:
      break;
  }
}

void FaceController::Exit() { SceneFlow::quit(); }
