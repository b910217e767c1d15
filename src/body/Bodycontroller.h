#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

/// The body's vital signs on the battle HUD object (beside the HUD and the medicine effects):
/// the temperature and the heart rate shown, the immune cells' speed factor that a fever
/// brings, the fever clock that starts the first brain-damage band after 40 s at 41 °C or
/// more, and the pause panel.
///
/// Seams towards the layers above the body, all optional: `changeImmuneCellSpeed` (the immune
/// cell table applies the speed factor), `medicineactive` (which medicine is in use; unset, the
/// medicine use stack `Medistack` on this object answers) and `leavebattle` (the menus load the
/// scene a battle returns to). The income cycle hands in the temperature through
/// `setStateValue("temperatures", ...)`.
class Bodycontroller : public vt::Component {
 public:
  /// Body temperature, °C.
  float temperatures = 36.5f;
  /// Heart rate shown, beats per minute, always whole.
  float heartbeat = 60.0f;
  /// The HUD's texts of the two values.
  vt::Ref<vt::Text> temperature_text;
  vt::Ref<vt::Text> heartbeat_text;
  /// The pause panel, and its two buttons' texts.
  vt::Ref<vt::GameObject> settingpanel;
  vt::Ref<vt::Text> resume;
  vt::Ref<vt::Text> back;
  /// The fever band ("Killer"), handed over by the heart when it starts.
  vt::Ref<vt::GameObject> killer;
  /// The object carrying the immune cell table.
  vt::Ref<vt::GameObject> thecell;
  /// The life indicator picture, turned by -90° about the screen's normal when this starts.
  vt::Ref<vt::GameObject> lifeinfo;
  /// The temperature is 41 °C or more.
  bool startbraindamage = false;
  /// Seconds of unbroken high fever.
  float accumedamagetime = 0.0f;
  /// Position in the 1 s blink cycle.
  float framestatistics = 0.0f;
  /// Blood values the battle neither changes nor shows.
  float bloodsugar = 5.1f;
  float bloodoxygen = 99.0f;
  float bloodvolunm = 100.0f;
  /// The immune cells' speed factor from the last temperature (1 below 38 °C, up to 2).
  float immunespeedrate = 1.0f;

  /// Applies the speed factor to every living immune cell (`Thecelltable::changeImmuneCellSpeed`).
  /// Called after every temperature update.
  std::function<void(float rate)> changeImmuneCellSpeed;
  /// Whether the medicine `name` is in use. Unset: the `Medistack` on this object says (none
  /// in use without one).
  std::function<bool(std::string_view name)> medicineactive;
  /// Leaves the battle for `scene` ("Campaign" or "Skirmishface"). Unset: through the loading
  /// screen.
  std::function<void(const std::string& scene)> leavebattle;
  /// Shows the values, hides the pause panel, turns the life indicator.
  void start() override;
  /// Esc as the pause button, the blink of the alarm colours and the fever clock.
  void update() override;

  /// Draws both values and the pause panel's button texts.
  void renderBodyvalue();
  /// "temperatures": the temperature (36.5 while Febrifuge is in use), then the temperature
  /// handler; "heartbeat": the rate truncated to a whole number. Other types are ignored.
  /// `speedtype` has no effect.
  void setStateValue(std::string_view type, float value, std::string_view speedtype);
  /// Febrifuge is in use.
  bool MedieffectToTemperature() const;
  /// Whether the medicine `name` is in use (false when nobody answers).
  bool isMedicineActive(std::string_view name) const;
  /// The speed factor and the fever flag after a temperature update.
  void temperatureControllHandler();
  /// The temperature for the body's overall health `h` (0..1) through `setStateValue`: 42 up to
  /// 0.3, -25h + 49.5 up to 0.4, -30h + 51.5 up to 0.5, 36.5 above.
  void changeTempreture(float h);
  /// "setting" toggles the pause panel (pausing while it is open), "resume" closes it, "back"
  /// leaves the battle. Each plays "uisource" first.
  void handleSettingClick(std::string_view fuc);

  /// The temperature for overall health `h`.
  static float temperatureFromHealth(float h);
  /// The immune speed factor for a temperature.
  static float speedrate(float temperature);
  /// The temperature's text: one decimal and "°".
  static std::string temperaturetext(float temperature);
  /// Whether the temperature and the heart rate are drawn in their alarm colour now.
  bool temperatureAlarm() const;
  bool heartbeatAlarm() const;
};
