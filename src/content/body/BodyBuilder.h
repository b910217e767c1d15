#pragma once

namespace vt {
class GameObject;
}

/// Builds the body of a battle scene: "organs" with its organ objects and their cells, and the
/// organ registry "Channel". Counts and positions come from OrganLayout.
namespace BodyBuilder {

/// Builds "organs" (Bodycellmanager) with "Brain", "LUNG" (leftlung, rightlung), "Heart",
/// "Stomach", "Liver", "Kidney" (leftkidney, rightkidney) and "Intestine"; returns it.
vt::GameObject& buildOrgans();
/// Builds "Channel" with its ChannelController pointing at the organs under `organs`.
vt::GameObject& buildChannel(vt::GameObject& organs);

}  // namespace BodyBuilder
