#pragma once

#include <string_view>

namespace vt {
class Engine;
class GameObject;
}  // namespace vt

/// The battle's screen objects: "Canvas" (the UI root, target of the touch marker "dot")
/// holding the victory panel "win" and, in campaign stages, the stage notice panel
/// "stagenotice" with its text and close button.
namespace BattleInterface {

/// Path of the stage notice's opening animation and of the victory panel's animation.
inline constexpr const char* kNoticeAnimation = "animations/stagenotice";
inline constexpr const char* kVictoryAnimation = "animations/victory";
/// The round plate behind the stage notice's pathogen picture.
inline constexpr const char* kNoticePlate = "ui/noticeplate";
/// Length of the notice's opening, in seconds of real time; shorter than the root's 0.5 s
/// placement delay, so that the stage is paused before the commander's timers start.
inline constexpr float kNoticeOpenSeconds = 0.35f;

/// Registers the panels' animations.
void registerWith(vt::Engine& engine);
/// Builds "Canvas" with the victory panel (active; the commander hides it at start).
vt::GameObject& buildCanvas();
/// Builds the stage notice panel under `canvas`: its title "title" (the translation of
/// `titlekey`, none when empty), the picture "picture" of antigen type `antigen` on a round
/// plate, its text "text" (filled by the stage), the advice "advice" under it (the translation
/// of `advicekey`, none when empty) and its close button "close"; it opens, then pauses the
/// game.
vt::GameObject& buildStageNotice(vt::GameObject& canvas, std::string_view titlekey = {},
                                 std::string_view antigen = {}, std::string_view advicekey = {});

}  // namespace BattleInterface
