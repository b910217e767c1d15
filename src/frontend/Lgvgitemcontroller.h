#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class SettingController;

/// One entry of the settings screen's language list.
class Lgvgitemcontroller : public vt::Component {
 public:
  /// Sprite paths of the selection mark, chosen and not.
  static constexpr const char* kSelectedMark = "medicineicon/medi_true";
  static constexpr const char* kUnselectedMark = "medicineicon/medi_false";

  /// The language's shown name.
  vt::Ref<vt::Text> itemname;
  /// The selection mark.
  vt::Ref<vt::Image> selectimg;
  /// The settings screen.
  vt::Ref<SettingController> stctler;
  /// The entry's language code.
  std::string lgvgtype;
  /// Its position in the list.
  int index = 0;

  /// Shows `text` and the mark for `select`; keeps the screen, the index and the code.
  void renderGUI(const std::string& text, bool select, SettingController* pa_stctler, int pa_index,
                 const std::string& pa_lgvgtype);
  /// The entry was pressed: its language becomes the game's, and the screen redraws.
  void handleClickOfCurrentLgvItem();
};
