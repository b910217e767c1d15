#pragma once

#include <string>

#include "platform/render/Color.h"

namespace vt {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace vt

/// The front end's shared look: the living backdrop, the screen canvas with its fitted frame,
/// the header with the back button, the big menu buttons and icons.
namespace MenuLook {

/// Colours of the menus.
inline const vt::Color kPrimary = vt::Color::hex(0xB02A48);
inline const vt::Color kSecondary = vt::Color::hex(0x5E1A30, 0.92f);
inline const vt::Color kQuiet = vt::Color::hex(0x3A1222, 0.9f);
inline const vt::Color kPanel = vt::Color::hex(0x160810, 0.74f);
inline const vt::Color kText = vt::Color::hex(0xFFF1F4);
inline const vt::Color kSoftText = vt::Color::hex(0xF2C6D0);
inline const vt::Color kAccent = vt::Color::hex(0x39B5AE);

/// The menu backdrop: camera, faint vessels and a slow drift of cells (`count` of them).
void buildBackdrop(unsigned seed, int count = 46);
/// The scene's audio object (the first one survives; later ones give way).
void buildAudio();
/// "Canvas" (tagged "Canvas") with its fitted child "Frame"; returns the frame.
vt::GameObject& buildScreen();
/// The top bar of a sub-screen: the back button "back" and the title text "title".
vt::Text& buildHeader(vt::GameObject& frame, vt::Button*& back);
/// A big rounded button `name` with an icon on the left and its label (child "Text").
vt::Button& menuButton(vt::GameObject& parent, const std::string& name, const char* iconPath,
                       const vt::Color& color, vt::Text*& label);
/// An icon picture `size` units square, tinted `color`.
vt::Image& icon(vt::GameObject& parent, const std::string& name, const char* path, float size,
                const vt::Color& color = kText);

}  // namespace MenuLook
