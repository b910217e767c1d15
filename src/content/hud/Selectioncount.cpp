/*
 * Recounts the selected cells on each update, from the list held by the main camera's `movemap`,
 * and touches the pictures and the text only when the number differs from `shown`.
 */
#include "content/hud/Selectioncount.h"

#include <string>

#include "control/aiselect.h"
#include "control/movemap.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void Selectioncount::update() {
  vt::Camera* view = vt::Camera::main();
  movemap* map = view ? view->gameObject().getComponent<movemap>() : nullptr;
  int count = 0;
  // Without a camera or a `movemap` the count stays 0, which hides the display.
  if (map) {
    for (const vt::Ref<vt::GameObject>& ref : map->theselectobj) {
      const vt::GameObject* cell = ref.get();
      const aiselect* select = cell ? cell->getComponent<aiselect>() : nullptr;
      if (select && select->selected) ++count;
    }
  }
  // `shown` starts at -1, so the first update gets past this even with a count of 0.
  if (count == shown) return;
  shown = count;
  for (vt::Image* image : gameObject().getComponentsInChildren<vt::Image>(true)) {
    image->setEnabled(count > 0);
  }
  if (vt::GameObject* label = gameObject().findChild("Text")) {
    if (vt::Text* text = label->getComponent<vt::Text>()) {
      text->setEnabled(count > 0);
      text->text = std::to_string(count);
    }
  }
}
