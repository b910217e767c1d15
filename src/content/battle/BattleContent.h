#pragma once

struct LaunchSettings;
namespace vt {
class Engine;
}

/// The battle part of the authored game: registers the battle's templates, animations and
/// scenes, and applies the launch's skirmish choice and unattended notice closing.
namespace BattleContent {

/// Registers everything and prepares the run as the options ask.
void registerWith(vt::Engine& engine, const LaunchSettings& options);
/// Puts the game's static holders back to their program-start state (a new run).
void resetStaticHolders();

}  // namespace BattleContent
