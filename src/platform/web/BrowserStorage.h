#pragma once

#include <string>

/// The browser's lasting storage for a folder of the virtual file system: IndexedDB, through
/// Emscripten's IDBFS. Files written in the folder live in memory until `persist` copies them
/// out; `mount` reads the last copy back in.
namespace vt::BrowserStorage {

enum class State { Loading, Ready, Unavailable };

/// Mounts the storage at `directory` (made if missing) and starts reading it back. The
/// folder's files are there once `state()` is Ready.
void mount(const std::string& directory);
/// Where the reading stands. Unavailable when the browser keeps no storage for the page (no
/// IndexedDB, or storage refused): the folder then works in memory for this visit only.
State state();
/// Starts copying the mounted folder to the storage. Returns at once; a copy asked for while
/// one runs is made after it. A failure is one tagged line on the console.
void persist();
/// Whether a copy is running or waiting.
bool persisting();

}  // namespace vt::BrowserStorage
