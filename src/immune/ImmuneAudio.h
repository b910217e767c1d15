#pragma once

#include <string>

namespace vt {
class GameObject;
}

/// Sounds of the immune cells' projectiles.
namespace ImmuneAudio {

/// Makes the registry's audio piece under `owner` when one is registered and plays sound `id`
/// once; returns the piece (null without one). No audio device means silence.
vt::GameObject* playPiece(vt::GameObject& owner, const std::string& id);

}  // namespace ImmuneAudio
