#include "body/Bodycontroller.h"

#include <cmath>
#include <cstdio>

#include "body/Bodyhud.h"
#include "body/Killercontroller.h"
#include "core/Battlepause.h"
#include "core/Globaldatas.h"
#include "core/Language.h"
#include "core/Medistack.h"
#include "core/utils.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/SceneLoader.h"

namespace {
constexpr float kFeverDegrees = 41.0f;
constexpr float kFeverSeconds = 40.0f;
const vt::Color kAlarm = vt::Color::hex(0xFF3B3B);
}  // namespace

// The pieces meet at their edges, so the temperature does not jump: both formulas give 39.5 at
// 0.4, and the outer ends give 42 at 0.3 and 36.5 at 0.5. A health of 0.35 gives -8.75 + 49.5 =
// 40.75.
float Bodycontroller::temperatureFromHealth(float h) {
  if (h <= 0.3f) return 42.0f;
  if (h <= 0.4f) return -25.0f * h + 49.5f;
  if (h <= 0.5f) return -30.0f * h + 51.5f;
  return 36.5f;
}

float Bodycontroller::speedrate(float temperature) {
  if (temperature < 38.0f) return 1.0f;
  if (temperature < 42.0f) return temperature * 0.5f - 18.0f;
  return 2.0f;
}

std::string Bodycontroller::temperaturetext(float temperature) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(temperature));
  return std::string(buffer) + "\u00B0";
}

void Bodycontroller::start() {
  renderBodyvalue();
  if (settingpanel) settingpanel->setActive(false);
  if (lifeinfo) lifeinfo->transform().setLocalRotation(-90.0f);
}

void Bodycontroller::renderBodyvalue() {
  // The plain decimal texts of the values, as they stand before the first update.
  char buffer[32];
  // %g drops trailing zeros, so the defaults read 36.5 and 60; later temperature updates use one
  // fixed decimal, so 37 then reads 37.0.
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(temperatures));
  if (temperature_text) temperature_text->text = std::string(buffer) + "\u00B0";
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(heartbeat));
  if (heartbeat_text) heartbeat_text->text = buffer;
  if (resume) resume->text = Language::getTextTranslate("setting_resume");
  if (back) back->text = Language::getTextTranslate("setting_back");
}

bool Bodycontroller::isMedicineActive(std::string_view name) const {
  // A hook that is set decides alone: the stack is not consulted, even when the hook answers
  // false.
  if (medicineactive) return medicineactive(name);
  const Medistack* stack = gameObject().getComponent<Medistack>();
  return stack && stack->isActive(name);
}

bool Bodycontroller::MedieffectToTemperature() const { return isMedicineActive("Febrifuge"); }

void Bodycontroller::setStateValue(std::string_view type, float value,
                                   std::string_view /*speedtype*/) {
  if (type == "temperatures") {
    if (MedieffectToTemperature()) {
      // Febrifuge overrides the value handed in. The handler below then clears the fever flag,
      // which resets the fever clock on the next update.
      temperatures = 36.5f;
    } else if (value != temperatures) {
      temperatures = value;
    }
    if (temperature_text) temperature_text->text = temperaturetext(temperatures);
    temperatureControllHandler();
  } else if (type == "heartbeat") {
    // 72.9 becomes 72. Truncating before the comparison spares the text a rewrite when only the
    // fraction has moved.
    const float whole = std::trunc(value);
    if (whole != heartbeat) {
      heartbeat = whole;
      if (heartbeat_text) heartbeat_text->text = std::to_string(static_cast<int>(whole));
    }
  }
}

void Bodycontroller::temperatureControllHandler() {
  immunespeedrate = speedrate(temperatures);
  if (changeImmuneCellSpeed) changeImmuneCellSpeed(immunespeedrate);
  // update reads this flag and not the temperature, so assigning temperatures directly would leave
  // the fever clock running on the old state.
  startbraindamage = temperatures >= kFeverDegrees;
}

void Bodycontroller::changeTempreture(float h) {
  setStateValue("temperatures", temperatureFromHealth(h), "normal");
}

bool Bodycontroller::temperatureAlarm() const {
  // True only in the second half of the blink cycle; the heart rate uses the same clock, so both
  // alarms flash together.
  return temperatures >= 38.0f && framestatistics > 0.5f;
}

bool Bodycontroller::heartbeatAlarm() const {
  return (heartbeat <= 50.0f || heartbeat >= 100.0f) && framestatistics > 0.5f;
}

void Bodycontroller::update() {
  vt::Engine& engine = vt::Engine::current();
  const float dt = engine.time().deltaTime;
  // Esc (Android's back button) is the pause button, until the body has failed.
  const Bodyhud* hud = gameObject().getComponent<Bodyhud>();
  vt::Input& input = engine.service<vt::Input>();
  const bool defeated = hud && hud->hasdefeated();
  if (input.keyPressed(vt::Key::Escape) && !defeated) handleSettingClick("setting");
  // A battle left behind another window (or on a phone, in the background) waits behind its
  // pause panel until the player resumes it.
  if (input.focusLost() && !defeated && settingpanel && !settingpanel->activeSelf()) {
    // A panel is required because the player's way to release this hold leads through it; one that
    // is already open is left as it is.
    settingpanel->setActive(true);
    Battlepause::hold(Battlepause::kPanel);
  }
  framestatistics += dt;
  if (framestatistics > 1.0f) framestatistics = 0.0f;
  if (temperature_text) {
    temperature_text->color = temperatureAlarm() ? kAlarm : vt::Color::white();
  }
  if (heartbeat_text) heartbeat_text->color = heartbeatAlarm() ? kAlarm : vt::Color::white();

  vt::GameObject* band = killer.get();
  Killercontroller* sweep = band ? band->getComponent<Killercontroller>() : nullptr;
  if (startbraindamage) {
    const float before = accumedamagetime;
    accumedamagetime += dt;
    // True only in the frame that crosses the limit, for example from 39.99 s to 40.01 s, so one
    // unbroken fever switches the band on once and not in every frame.
    if (before < kFeverSeconds && accumedamagetime >= kFeverSeconds && band) {
      band->setActive(true);
      if (sweep) sweep->startmove = true;
    }
  } else {
    // A drop below the fever limit discards all the time gathered so far. The band is told to stop
    // moving, but its object is not deactivated here.
    accumedamagetime = 0.0f;
    if (sweep) sweep->startmove = false;
  }
}

void Bodycontroller::handleSettingClick(std::string_view fuc) {
  vt::Engine& engine = vt::Engine::current();
  engine.service<vt::AudioSystem>().play("uisource");
  // The panel holds the pause only for itself: a stage notice or a video behind it keeps the
  // battle still after the panel closes.
  if (fuc == "setting") {
    const bool open = settingpanel && !settingpanel->activeSelf();
    if (settingpanel) settingpanel->setActive(open);
    if (open) {
      Battlepause::hold(Battlepause::kPanel);
    } else {
      Battlepause::release(Battlepause::kPanel);
    }
  } else if (fuc == "resume") {
    Battlepause::release(Battlepause::kPanel);
    if (settingpanel) settingpanel->setActive(false);
  } else if (fuc == "back") {
    Globaldatas::resetDate();
    utils::resetDate();
    Battlepause::releaseAll();
    std::string scene = "Campaign";
    if (engine.scenes().activeName() == "Battlefield") {
      engine.service<vt::AudioSystem>().stop("battle");
      scene = "Skirmishface";
    }
    if (leavebattle) {
      leavebattle(scene);
    } else {
      engine.service<vt::SceneLoader>().load(scene);
    }
  }
}
