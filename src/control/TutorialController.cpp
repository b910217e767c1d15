#include "control/TutorialController.h"

void TutorialController::receiveMsg(bool islast) {
  if (islast) {
    finished = true;
    return;
  }
  ++currentstep;
}

void TutorialController::Setmultis(vt::GameObject* ms) {
  multis = ms;
  if (ms) ms->setActive(false);
}
