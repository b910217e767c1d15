#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class Lgvgitemcontroller;

/// The settings screen "Settingface": the language, from a drop-down list of the 13
/// languages (each shown in its own language), and the global volume.
class SettingController : public vt::Component {
 public:
  /// Store key of the chosen volume (per mille).
  static constexpr const char* kVolumeKey = "volume";
  /// Seconds the list stays open after a choice.
  static constexpr float kCloseDelay = 0.1f;

  /// One map per language in list order: code → shown name, and "selected" → "True"/"False".
  std::vector<std::map<std::string, std::string>> lgvgdic;
  /// The list's entries, made once from `lgvgprefab` under `scrollcontent`.
  std::vector<vt::Ref<Lgvgitemcontroller>> lgvgitemlist;
  /// Template of a language entry (carries `Lgvgitemcontroller`).
  const vt::Template* lgvgprefab = nullptr;
  /// The content of the language list, and the list itself.
  vt::Ref<vt::GameObject> scrollcontent;
  vt::Ref<vt::GameObject> scrollview;
  /// The current language's shown name (pressing it opens the list).
  vt::Ref<vt::Text> lgvgtext;
  /// The labels of the language and volume settings.
  vt::Ref<vt::Text> titletext;
  vt::Ref<vt::Text> volumntext;
  /// The screen's own title ("menu2"), redrawn with the labels when the language changes.
  vt::Ref<vt::Text> screentitle;
  /// The volume slider (0..1) and its percent text.
  vt::Ref<vt::Slider> slider;
  vt::Ref<vt::Text> presontagetext;

  /// Builds the list, marks the current language, draws the texts and hides the list.
  void start() override;
  /// Fills `lgvgdic` from the language table.
  void initOption();
  /// Marks the current language (`Language::getSystemLanguage()`) as the selected one.
  void setSelectedLanguage();
  /// Makes the entries the first time, then renders each.
  void renderLgvgItem();
  /// Unless `isdynamic`, shows the current volume; then the labels and the current language.
  void currentTextRender(bool isdynamic);
  /// The current-language text was pressed: a click, and the list opens.
  void handleClickOfLgvgText();
  /// A language was chosen: redraws at once and closes the list 0.1 s later.
  void changeLanguage();
  /// Shows the list when `value`, hides it otherwise.
  void hiddeScrollview(bool value);
  /// Hides the list (the delayed close after a choice).
  void hideScrollviewWithNoParam();
  /// The volume slider moved: the global volume := `value` (kept for later runs).
  void handleSlideOfSlider(float value);
  /// A click, then back to the main menu.
  void handleBackClick();

  /// The volume in percent as shown: `value` × 100 truncated, then "%".
  static std::string percentText(float value);
  /// Applies the stored volume to the audio system (at the start of a run).
  static void restoreVolume();
};
