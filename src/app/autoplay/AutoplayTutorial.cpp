#include "app/autoplay/AutoplayTutorial.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/autoplay/AutoplayEyes.h"
#include "app/autoplay/AutoplayHands.h"
#include "content/battle/BattleView.h"

namespace {
// Seconds between two presses on the same step, and before an order is given again.
constexpr double kPace = 0.8;
constexpr double kOrderPace = 3.0;
// A long press: held still this many frames (more than the half second that makes it long,
// short enough that its circle, which grows from nothing, catches no cell).
constexpr int kLongPressFrames = 45;
// Pixels of blank space around the long press.
constexpr float kBlankSpace = 80.0f;
// Where the step-16 dendritic cell is to be sent (the tutorial's band of green staphylococci).
constexpr vt::Vec2 kCatchPoint{-2.439f, -9.71f};
constexpr const char* kBcellPlus =
    "Canvas/Panel/immunecellpanel/immunecellscrollview/Viewport/Content/Bcell/addmore";
}  // namespace

bool AutoplayTutorial::act(AutoplayEyes& eyes, AutoplayHands& hands, double now) {
  std::optional<BattleView::Tutorial> tutorial = eyes.view().tutorial();
  if (!tutorial) return false;
  int step = tutorial->step;
  if (step != step_) {
    step_ = step;
    lastPress_ = -100.0;
  }
  if (now - lastPress_ < kPace) return false;
  auto tapAt = [&](std::optional<vt::Vec2> world, const std::string& aim, double pace) {
    if (!world || now - lastPress_ < pace) return false;
    vt::Vec2 at = eyes.toScreen(*world);
    if (!eyes.mapArea().contains(at) || !eyes.onMap(at)) return false;
    hands.tap(at, aim);
    lastPress_ = now;
    return true;
  };
  auto tapNext = [&] {
    std::optional<vt::Vec2> at =
        tutorial->next.empty() ? std::nullopt : eyes.pressable(tutorial->next);
    if (!at) return false;
    hands.tap(*at, "tutorial next", tutorial->next);
    lastPress_ = now;
    return true;
  };
  std::optional<vt::Vec2> lymph = tutorial->lymph;

  switch (step) {
    case 9:
    case 10:
      return tapAt(tutorial->macrophage, "tutorial macrophage", kPace);
    case 11:
      return tapAt(tutorial->pathogen, "tutorial attack", kOrderPace);
    case 12: {
      // A long press on open ground, away from every cell, drops the selection.
      vt::Rect area = eyes.mapArea();
      std::vector<AutoplayEyes::Cell> cells = eyes.cells();
      for (float fy : {0.5f, 0.7f, 0.3f}) {
        for (float fx : {0.12f, 0.88f}) {
          vt::Vec2 at{area.x + area.width * fx, area.y + area.height * fy};
          bool nearCell = std::any_of(cells.begin(), cells.end(), [&](const AutoplayEyes::Cell& c) {
            return (eyes.toScreen(c.world) - at).length() < kBlankSpace;
          });
          if (nearCell || !eyes.onMap(at)) continue;
          hands.hold(at, kLongPressFrames, "tutorial long press");
          lastPress_ = now;
          return true;
        }
      }
      return false;
    }
    case 14:
    case 15:
      if (tutorial->dendriticSelected) return tapNext();
      return tapAt(tutorial->dendritic, "tutorial dendritic", kPace);
    case 16:
      return tapAt(kCatchPoint, "tutorial catch", kOrderPace);
    case 17:
      return tapAt(lymph, "tutorial home", kOrderPace);
    case 18:
      return tapAt(lymph, "tutorial lymph", kPace);
    case 19: {
      if (!eyes.immunePanelOpen()) return tapAt(lymph, "tutorial lymph", kPace);
      if (bcells_ >= 2) return false;
      std::optional<vt::Vec2> at = eyes.pressable(kBcellPlus);
      if (!at) return false;
      hands.tap(*at, "tutorial raise", kBcellPlus);
      ++bcells_;
      lastPress_ = now;
      return true;
    }
    case 20: {
      std::optional<std::pair<vt::Vec2, vt::Vec2>> corners = eyes.selectionCorners();
      std::optional<vt::Vec2> button =
          tutorial->multiSelect.empty() ? std::nullopt : eyes.pressable(tutorial->multiSelect);
      if (!corners || !button) return false;
      hands.tap(*button, "tutorial multi-select", tutorial->multiSelect);
      hands.wait(8);
      hands.twoFingers(corners->first, corners->second, "tutorial select");
      lastPress_ = now + 1.0;
      return true;
    }
    case 21:
      return tapAt(tutorial->ring, "tutorial order", kOrderPace);
    default:
      // The steps that end with the next button.
      return tapNext();
  }
}
