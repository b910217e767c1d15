/*
 * Shows one language and applies it when pressed, with the code and screen that renderGUI()
 * stored.
 */
#include "frontend/Lgvgitemcontroller.h"

#include "core/Language.h"
#include "frontend/SettingController.h"

void Lgvgitemcontroller::renderGUI(const std::string& text, bool select,
                                   SettingController* pa_stctler, int pa_index,
                                   const std::string& pa_lgvgtype) {
  if (vt::Text* name = itemname.get()) name->text = text;
  if (vt::Image* mark = selectimg.get()) mark->setSprite(select ? kSelectedMark : kUnselectedMark);
  stctler = pa_stctler;
  index = pa_index;
  lgvgtype = pa_lgvgtype;
}

void Lgvgitemcontroller::handleClickOfCurrentLgvItem() {
  // Set before the screen redraws, so that the redraw can pick up the new language. It is set even
  // when no screen is attached.
  Language::setLanguage(lgvgtype);
  if (SettingController* screen = stctler.get()) screen->changeLanguage();
}
