#include "control/themenus.h"

void themenus::start() {
  initmanySelectionComp();
  gestures();
}
