#pragma once

#include <string>
#include <string_view>

namespace vt {
class GameObject;
class SpriteRenderer;
struct Template;
}  // namespace vt

/// What every organ controller does to the world outside it: symptom notices on the notice
/// line, its picture's grey level and the defeat panel. Each call does nothing when its target
/// is missing, so an organ without a HUD (rule tests, tools) still keeps its health.
namespace Organsignals {

/// The coma notice: "~~~" followed by the translation of "coma".
std::string comanotice();
/// `Noticecontroller::generateSymptom(option, text, organindex)` on `noticebox`.
void post(vt::GameObject* noticebox, std::string_view option, const std::string& text,
          int organindex);
/// Adds the translation of `key` to the organ's row.
void add(vt::GameObject* noticebox, std::string_view key, int organindex);
/// Empties the organ's row.
void clear(vt::GameObject* noticebox, int organindex);
/// Sets `picture`'s colour to the grey level (fraction - 0.1) x 10 with alpha 1, clamped to
/// 0..1 where the level leaves that range.
void darken(vt::SpriteRenderer* picture, float fraction);
/// The grey level of an organ picture for `fraction` alive, clamped to 0..1.
float greylevel(float fraction);
/// Raises the defeat panel through the HUD on `currentcanvas` (`Bodyhud::geneDiepanel`),
/// which shows it once per battle whatever organ fails next.
void defeat(vt::GameObject* currentcanvas, const vt::Template* diepanel, const std::string& cause);
/// Activates the HUD's medicine box, when the HUD has one.
void showmedicalbox(vt::GameObject* currentcanvas);

}  // namespace Organsignals
