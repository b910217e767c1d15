/*
 * Draws one class panel from values handed in by the setup and reports a press back by index. The
 * press does not change the panel's own selection state; it leaves that to Skirmishcontroller.
 */
#include "frontend/BreedController.h"

#include "core/AudioEngineController.h"
#include "core/Globaldatas.h"
#include "frontend/Skirmishcontroller.h"
#include "platform/core/Engine.h"

void BreedController::renderGUI(const std::string& pa_typename, const std::string& pa_typeimg,
                                bool pa_isselect, int pa_index) {
  if (vt::Text* name = typename_.get()) name->text = pa_typename;
  if (vt::Image* picture = typeimg.get()) {
    picture->setSprite(pa_typeimg);
    // The unselected tint is about 45 of 255 in each colour channel, and slightly transparent.
    picture->color = pa_isselect ? vt::Color{1.0f, 1.0f, 1.0f, 1.0f}
                                 : vt::Color{0.1765f, 0.1765f, 0.1765f, 0.9289f};
  }
  isselect = pa_isselect;
  index = pa_index;
  if (vt::GameObject* mark = selectimg.get()) mark->setActive(pa_isselect);
}

void BreedController::handleClickOfBreadPanel() {
  AudioEngineController::play("uisource");
  // Looked up on the first press and kept; an empty reference is looked up again on the next
  // press.
  if (!skctler) {
    vt::GameObject* canvas = vt::Engine::current().find(Globaldatas::MAINPATH + "Canvas");
    skctler = canvas ? canvas->getComponent<Skirmishcontroller>() : nullptr;
  }
  if (Skirmishcontroller* setup = skctler.get()) setup->changeSelectIndex(index);
}
