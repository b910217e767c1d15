#pragma once

#include <string>

namespace vt {
class Engine;
}

/// The front end's procedural pictures: the drifting cells of the menu backdrop, its vessels,
/// the interface icons (white, tinted when drawn), the selection marks and the ten stage
/// pictures of the stage list.
namespace MenuSprites {

inline constexpr const char* kBloodCell = "menu/bloodcell";
inline constexpr const char* kBlob = "menu/blob";
inline constexpr const char* kVessels = "menu/vessels";
inline constexpr const char* kBack = "menu/icon_back";
inline constexpr const char* kLock = "menu/icon_lock";
inline constexpr const char* kPlay = "menu/icon_play";
inline constexpr const char* kFlag = "menu/icon_campaign";
inline constexpr const char* kVirus = "menu/icon_skirmish";
inline constexpr const char* kGear = "menu/icon_setting";
inline constexpr const char* kPower = "menu/icon_quit";
inline constexpr const char* kCheck = "menu/icon_check";
inline constexpr const char* kStar = "menu/icon_star";
inline constexpr const char* kHeart = "menu/icon_heart";
inline constexpr const char* kChevron = "menu/icon_chevron";

/// "stageimgs/stage" + index.
std::string stagePicture(int index);

/// Paints the backdrop and the icons (a few milliseconds; at start).
void registerWith(vt::Engine& engine);
/// Paints the ten stage pictures (the stage's pathogen over its organ) unless done; needs the
/// battle's pictures, which it paints first when missing. Called by the stage list.
void ensureStagePictures(vt::Engine& engine);

}  // namespace MenuSprites
