#pragma once

#include <string>

#include "platform/render/Color.h"

namespace vt {

class Button;
class GameObject;
class RectTransform;
class ScrollList;
class Slider;
class Text;

/// Builders for common UI elements in the engine's look (semi-transparent dark panels with
/// rounded corners, white text). Each makes an element under `parent` with a RectTransform
/// centred in the parent at 100 x 100; place it with `rect(object)`.
namespace Widgets {

/// A top-level object with a root Canvas.
GameObject& canvas(const std::string& name, int sortingOrder = 0);
/// An empty element.
GameObject& element(GameObject& parent, const std::string& name);
/// The element's RectTransform (added when missing).
RectTransform& rect(GameObject& object);
/// A rounded panel ("ui/panel", nine-sliced) of `color`.
GameObject& panel(GameObject& parent, const std::string& name,
                  const Color& color = Color::hex(0x140810, 0.78f));
/// A text element.
Text& text(GameObject& parent, const std::string& name, const std::string& value,
           float fontSize = 32.0f, const Color& color = Color::white());
/// A rounded button with a centred label (child "Text").
Button& button(GameObject& parent, const std::string& name, const std::string& label,
               const Color& color = Color::hex(0x9C2742), float fontSize = 30.0f);
/// A horizontal slider: a track, a fill ("Fill") and a knob ("Handle").
Slider& slider(GameObject& parent, const std::string& name,
               const Color& fill = Color::hex(0xE0607A));
/// A vertical scroll list over a dark window; add items under its child "Content", each with
/// a RectTransform whose size delta y is its height.
ScrollList& scrollList(GameObject& parent, const std::string& name,
                       const Color& window = Color::hex(0x140810, 0.6f));

}  // namespace Widgets
}  // namespace vt
