#pragma once

#include <optional>
#include <string_view>

namespace vt {
class Engine;
}

/// What the skirmish setup screen does before it loads "Battlefield", for a run that starts
/// there directly: makes the parameter bag "CloudBag" and fills it with the class and the
/// difficulty.
namespace SkirmishLaunch {

/// The class index of a class name: "bacteria" 0, "virus" 1, "cancer" 2; none otherwise.
std::optional<int> classIndex(std::string_view name);
/// Creates the bag (it survives the coming scene load) and sets its values. The difficulty is
/// the setup screen's slider value, clamped to its range 0..1.
void fillBag(vt::Engine& engine, int typeindex, float difficulty);

}  // namespace SkirmishLaunch
