/*
 * Lets the brain-damage bands switch the head picture's fade on and off, then advances it in fixed
 * steps.
 */
#include "body/headcontroller.h"

#include "body/Killercontroller.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void headcontroller::start() {
  if (!picture) picture = gameObject().getComponent<vt::SpriteRenderer>();
}

void headcontroller::update() {
  bool authored = false;
  bool moving = false;
  for (const vt::Ref<vt::GameObject>& band : bands) {
    if (!band) continue;
    authored = true;
    const auto* sweep = band->getComponent<Killercontroller>();
    moving = moving || (band->activeSelf() && sweep && sweep->startmove);
  }
  if (authored) startbrainrapidlydie = moving;
  if (!startbrainrapidlydie) return;
  elapsed_ += vt::Engine::current().time().deltaTime;
  if (elapsed_ < kStepSeconds) return;
  // The time beyond the step is dropped, so a long frame still makes one step.
  elapsed_ = 0.0f;
  cycle -= 0.05f;
  // Below zero the picture keeps its last grey, though `cycle` goes on falling.
  if (cycle >= 0.0f && picture) picture->color = vt::Color{cycle, cycle, cycle, 1.0f};
}
