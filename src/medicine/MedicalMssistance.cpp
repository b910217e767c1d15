/*
 * Sets the count from the object's name at awake and records both ends of a timed working span.
 */
#include "medicine/MedicalMssistance.h"

#include "platform/core/Engine.h"

void MedicalMssistance::awake() {
  counts = name() == "glucose" ? 6 : 3;
  if (countstext) countstext->text = countText();
}

std::string MedicalMssistance::countText() const {
  return counts == kUnlimited ? "\u221E" : std::to_string(counts);
}

int MedicalMssistance::hudId() const {
  vt::GameObject* canvas = vt::Engine::current().findOneWithTag("Canvas");
  return canvas ? canvas->instanceId() : 0;
}

void MedicalMssistance::StartWork() {
  records.push_back({name(), hudId(), "on"});
  vt::Ref<MedicalMssistance> self = this;
  // The handle is tested when the timer fires, so a component gone by then records no "off".
  invoke("EndWork", worktime, [self] {
    if (self) self->EndWork();
  });
}

void MedicalMssistance::EndWork() { records.push_back({name(), hudId(), "off"}); }
