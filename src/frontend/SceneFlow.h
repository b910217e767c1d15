#pragma once

#include <string_view>

/// Scene changes of the front end. Every change goes through the loading screen.
namespace SceneFlow {

/// Loads the scene `name` behind the loading screen; false (one log line) for an unknown one.
bool load(std::string_view name);
/// Asks the application to end after this frame (the window closes, a headless run stops).
void quit();

}  // namespace SceneFlow
