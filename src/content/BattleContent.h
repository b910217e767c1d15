#pragma once

struct RunOptions;
namespace vt {
class Engine;
}

/// The battle part of the authored game: registers the battle's templates, animations and
/// scenes, and applies the command line's skirmish choice and unattended notice closing.
namespace BattleContent {

/// Registers everything and prepares the run as the options ask.
void registerWith(vt::Engine& engine, const RunOptions& options);
/// Puts the game's static holders back to their program-start state (a new run).
void resetStaticHolders();

}  // namespace BattleContent
