#include "content/NoticeAutoDismiss.h"

#include "core/Finder.h"
#include "core/StageConfiguation.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

void NoticeAutoDismiss::afterUpdate(float /*deltaTime*/) {
  if (!armed_) return;
  vt::GameObject* antigen = Finder::findByPath("antigen");
  StageConfiguation* stage = antigen ? antigen->getComponent<StageConfiguation>() : nullptr;
  vt::GameObject* panel = stage ? stage->stagenotice_panel.get() : nullptr;
  if (!panel || !panel->activeInHierarchy()) return;
  vt::Animator* opening = panel->getComponent<vt::Animator>();
  // Open means the opening animation has played to its end, as a player would see it.
  if (opening && opening->normalizedTime() < 1.0f) return;
  stage->handleClickOfClose();
  ++closed_;
}
