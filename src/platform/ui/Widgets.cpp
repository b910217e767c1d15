/*
 * Builds ready-made UI elements by creating engine objects, attaching components and returning a
 * reference for the caller to adjust. Apart from the canvas, the builders that make objects go
 * through one helper that gives the new object a RectTransform under its parent. The compound
 * widgets add child objects, then hand the widget references to the children it drives.
 */
#include "platform/ui/Widgets.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayout.h"

namespace vt::Widgets {

GameObject& canvas(const std::string& name, int sortingOrder) {
  GameObject& object = Engine::current().createObject(name);
  object.addComponent<Canvas>().sortingOrder = sortingOrder;
  return object;
}

GameObject& element(GameObject& parent, const std::string& name) {
  GameObject& object = Engine::current().createObject(name, &parent);
  object.addComponent<RectTransform>();
  return object;
}

// Safe to call repeatedly: an existing RectTransform is returned with its settings untouched.
RectTransform& rect(GameObject& object) {
  if (RectTransform* rt = object.getComponent<RectTransform>()) return *rt;
  return object.addComponent<RectTransform>();
}

GameObject& panel(GameObject& parent, const std::string& name, const Color& color) {
  GameObject& object = element(parent, name);
  object.addComponent<Image>("ui/panel").color = color;
  return object;
}

Text& text(GameObject& parent, const std::string& name, const std::string& value, float fontSize,
           const Color& color) {
  GameObject& object = element(parent, name);
  Text& t = object.addComponent<Text>(value, fontSize);
  t.color = color;
  return t;
}

// The Image and the Button share one object, and the label is a child inset by 16 at the sides and
// 6 above and below, so it follows the button when that is resized.
Button& button(GameObject& parent, const std::string& name, const std::string& label,
               const Color& color, float fontSize) {
  GameObject& object = element(parent, name);
  object.addComponent<Image>("ui/panel").color = color;
  Button& b = object.addComponent<Button>();
  Text& t = text(object, "Text", label, fontSize);
  rect(t.gameObject()).stretch(16.0f, 6.0f, 16.0f, 6.0f);
  return b;
}

Slider& slider(GameObject& parent, const std::string& name, const Color& fill) {
  GameObject& object = element(parent, name);
  Slider& s = object.addComponent<Slider>();
  // The track is a raycast target so the whole bar takes presses.
  GameObject& track = element(object, "Background");
  track.addComponent<Image>("ui/pill").color = Color::hex(0x000000, 0.45f);
  rect(track).stretch(0.0f, 0.0f, 0.0f, 0.0f);
  GameObject& fillObject = element(object, "Fill");
  fillObject.addComponent<Image>("ui/pill").color = fill;
  GameObject& handle = element(object, "Handle");
  handle.addComponent<Image>("ui/knob");
  rect(handle).sizeDelta = {56.0f, 56.0f};
  s.fill = &fillObject;
  s.handle = &handle;
  // Has to come after fill and handle are assigned, so the new children can take up the starting
  // value; onValueChanged does not fire.
  s.setValueWithoutNotify(s.value());
  return s;
}

ScrollList& scrollList(GameObject& parent, const std::string& name, const Color& window) {
  GameObject& object = element(parent, name);
  object.addComponent<Image>("ui/panel").color = window;
  ScrollList& list = object.addComponent<ScrollList>();
  GameObject& content = element(object, "Content");
  VerticalLayout& layout = content.addComponent<VerticalLayout>();
  // With the default spacing of 12, two items 50 tall make the content 12 + 50 + 12 + 50 + 12 =
  // 136 tall.
  layout.paddingTop = layout.paddingBottom = 12.0f;
  layout.paddingLeft = layout.paddingRight = 12.0f;
  list.content = &content;
  RectTransform& rt = rect(content);
  // Anchors and pivot sit on the window's top edge, so the content grows downwards. The zero
  // height is only a start: VerticalLayout::arrange writes the real one.
  rt.anchorMin = {0.0f, 1.0f};
  rt.anchorMax = {1.0f, 1.0f};
  rt.pivot = {0.5f, 1.0f};
  rt.sizeDelta = {0.0f, 0.0f};
  rt.anchoredPosition = {0.0f, 0.0f};
  return list;
}

}  // namespace vt::Widgets
