#pragma once

namespace vt {
class Engine;
}

/// The game's sounds, synthesised at start and registered with the audio system under the ids
/// the game plays: the interface click "uisource", the refusal "uifailed", unit selection
/// "uniclicked", the scan "ct", the move order "movetargets", victory "winsource", a captured
/// marker "captured", a medicine taken "medieffect", the menu and battle music loops
/// "mainscene" and "battle", and the projectile shots "tbcellsource", "mdcellsource",
/// "ncellsource".
namespace GameSounds {

/// Makes every clip and registers it with the engine's audio system.
void registerWith(vt::Engine& engine);

}  // namespace GameSounds
