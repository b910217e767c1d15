/*
 * Connects the multi-selection button and the zoom slider with the camera's `movemap`. It keeps
 * the flags that tell whether the mode is on and whether a press has just gone to the button or
 * the slider; two of them are released by a timer, a little after the click or mouse-up.
 */
#include "control/Gesturewidgets.h"

#include "control/TutorialController.h"
#include "control/movemap.h"
#include "core/Finder.h"
#include "core/SourceLoader.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

// Looks on the assigned camera, or on the main one if none is set, and remembers the result. A
// failed search is not remembered, so the next call tries again.
movemap* Gesturewidgets::gestures() {
  if (!mp) {
    vt::GameObject* view = camera.get();
    if (!view) {
      vt::Camera* main = vt::Camera::main();
      view = main ? &main->gameObject() : nullptr;
    }
    mp = view ? view->getComponent<movemap>() : nullptr;
  }
  return mp.get();
}

void Gesturewidgets::initmanySelectionComp() {
  const vt::Template* made = SourceLoader::Setmultiselectionprefab();
  vt::GameObject* panel = Finder::findByPath("Canvas/Panel");
  if (made && panel) {
    vt::GameObject& button = vt::Engine::current().instantiate(*made, panel);
    multis = &button;
    if (vt::Button* press = button.getComponent<vt::Button>()) {
      press->onClick.connect(*this, [this] { handleClickOfManySelection(); });
    }
    if (vt::GameObject* pointer = button.findChild("pointer")) pointer->setActive(false);
  }
  vt::GameObject* canvas = Finder::findByPath("Canvas");
  // With a tutorial on the canvas the button is handed to it, or null if none was made; without
  // one the slider is hidden.
  if (TutorialController* tutorial =
          canvas ? canvas->getComponent<TutorialController>() : nullptr) {
    tutorial->Setmultis(multis.get());
  } else if (vt::GameObject* slider = Finder::findByPath("Canvas/Panel/Slider")) {
    slider->setActive(false);
  }
}

void Gesturewidgets::showMultisPicture(bool on) {
  vt::GameObject* button = multis.get();
  vt::Image* image = button ? button->getComponent<vt::Image>() : nullptr;
  if (!image) return;
  if (const vt::Sprite* picture =
          on ? SourceLoader::Setmultis_on() : SourceLoader::Setmultis_off()) {
    image->setSprite(picture);
  }
}

void Gesturewidgets::handleClickOfManySelection() {
  isinmultiselectmode = !isinmultiselectmode;
  showMultisPicture(isinmultiselectmode);
  // Set whichever way the mode was switched, and cleared after `selectionclickseconds`.
  inselectionclicktime = true;
  invoke("releaseInselectionclicktime", selectionclickseconds,
         [this] { inselectionclicktime = false; });
}

// Switches the mode off from code; unlike a click it does not start the click timer.
void Gesturewidgets::changeViewOfMultiSelection() {
  if (!isinmultiselectmode) return;
  isinmultiselectmode = false;
  showMultisPicture(false);
}

void Gesturewidgets::setCameraSize(float value) {
  if (movemap* map = gestures()) {
    if (vt::Camera* view = map->gameObject().getComponent<vt::Camera>()) {
      // A value of 0 gives the widest view, `maxsize`, and 1 gives `maxsize - sizerange`. The size
      // must be set before `setCameraFollow`, which clamps the position with it.
      view->orthographicSize = movemap::maxsize - movemap::sizerange * value;
    }
  }
  inslideroption = true;
  setCameraFollow();
}

void Gesturewidgets::handleMouseDownOfSlideball() { inslideroption = true; }

void Gesturewidgets::handleMouseUpOfSlideball() {
  invoke("setInslideroption", sliderreleaseseconds, [this] { inslideroption = false; });
}

void Gesturewidgets::handleSliderDragStart() {
  if (movemap* map = gestures()) map->insliderdraging = true;
  inslideroption = true;
}

// Ends the drag for the map alone; `inslideroption` stays set until the timer started by the
// mouse-up clears it.
void Gesturewidgets::handleSliderDragEnd() {
  if (movemap* map = gestures()) map->insliderdraging = false;
}

// Centres the camera on the first selected object that still exists, keeping the camera's own z.
// If none is left, the camera stays where it is.
void Gesturewidgets::setCameraFollow() {
  movemap* map = gestures();
  if (!map) return;
  vt::Camera* view = map->gameObject().getComponent<vt::Camera>();
  if (!view) return;
  for (const vt::Ref<vt::GameObject>& ref : map->theselectobj) {
    const vt::GameObject* cell = ref.get();
    if (!cell) continue;
    vt::Vec3 at = cell->transform().position();
    vt::Transform& place = map->transform();
    vt::Vec3 target{at.x, at.y, place.position().z};
    place.setPosition(movemap::clampToBounds(target, view->orthographicSize));
    return;
  }
}
