#pragma once

namespace vt {
class Engine;
class GameObject;
}  // namespace vt
class Antigenmind;

/// Builds the body of a battle scene: "organs" with its organ objects and their cells, and the
/// organ registry "Channel". Counts and positions come from OrganLayout.
namespace BodyBuilder {

/// Registers the heart's beat animation.
void registerWith(vt::Engine& engine);
/// Builds "organs" (Bodycellmanager) with "Brain", "LUNG" (leftlung, rightlung), "Heart",
/// "Stomach", "Liver", "Kidney" (leftkidney, rightkidney) and "Intestine"; returns it.
vt::GameObject& buildOrgans();
/// Builds "Channel" with its ChannelController pointing at the organs under `organs`.
vt::GameObject& buildChannel(vt::GameObject& organs);
/// Builds the two brain-damage bands "Killer" and "Killer2" below the brain (inactive once
/// the heart starts) and hands them to the head picture's fade.
void buildBands(vt::GameObject& organs);
/// Hands the cancer cells the stomach and the intestine may seed to the commander `mind`
/// (`initCancerAntigenType(9)`); only a battle that commands cancer cells takes them.
void wireCommander(vt::GameObject& organs, Antigenmind& mind);
/// Points every organ controller under `organs` at the HUD: notices to `noticebox`, defeat
/// and vital signs to `canvas`, the defeat panel template "diepanel".
void wireHud(vt::GameObject& organs, vt::GameObject& canvas, vt::GameObject& noticebox);

}  // namespace BodyBuilder
