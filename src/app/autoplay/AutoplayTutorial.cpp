#include "app/autoplay/AutoplayTutorial.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/autoplay/AutoplayEyes.h"
#include "app/autoplay/AutoplayHands.h"

namespace {
// Seconds between two presses on the same step, and before an order is given again.
constexpr double kPace = 0.8;
constexpr double kOrderPace = 3.0;
// A long press: held still this many frames (more than the half second that makes it long,
// short enough that its circle, which grows from nothing, catches no cell).
constexpr int kLongPressFrames = 45;
// Pixels of blank space around the long press.
constexpr float kBlankSpace = 80.0f;
// The places tried for the long press, as shares of the map area (height, then width).
constexpr std::array<float, 3> kBlankRows{0.5f, 0.7f, 0.3f};
constexpr std::array<float, 2> kBlankColumns{0.12f, 0.88f};
// B cells the tutorial asks for.
constexpr int kBcellsAsked = 2;
// Frames between the multi-select button and the rectangle.
constexpr int kAfterButton = 8;
// Seconds added to the pace after the rectangle: the selection is checked before the order.
constexpr double kAfterRectangle = 1.0;
}  // namespace

bool AutoplayTutorial::tapAt(std::optional<vt::Vec2> world, const std::string& aim, double pace) {
  if (!world || now_ - lastPress_ < pace) return false;
  vt::Vec2 at = eyes_->toScreen(*world);
  if (!eyes_->mapArea().contains(at) || !eyes_->onMap(at)) return false;
  hands_->tap(at, aim);
  lastPress_ = now_;
  return true;
}

bool AutoplayTutorial::tapNext(const BattleView::Tutorial& tutorial) {
  std::optional<vt::Vec2> at =
      tutorial.next.empty() ? std::nullopt : eyes_->pressable(tutorial.next);
  if (!at) return false;
  hands_->tap(*at, "tutorial next", tutorial.next);
  lastPress_ = now_;
  return true;
}

bool AutoplayTutorial::longPress() {
  // A long press on open ground, away from every cell, drops the selection.
  vt::Rect area = eyes_->mapArea();
  std::vector<AutoplayEyes::Cell> cells = eyes_->cells();
  for (float fy : kBlankRows) {
    for (float fx : kBlankColumns) {
      vt::Vec2 at{area.x + area.width * fx, area.y + area.height * fy};
      bool nearCell = std::any_of(cells.begin(), cells.end(), [&](const AutoplayEyes::Cell& c) {
        return (eyes_->toScreen(c.world) - at).length() < kBlankSpace;
      });
      if (nearCell || !eyes_->onMap(at)) continue;
      hands_->hold(at, kLongPressFrames, "tutorial long press");
      lastPress_ = now_;
      return true;
    }
  }
  return false;
}

bool AutoplayTutorial::raiseBcells(const BattleView::Tutorial& tutorial) {
  if (!eyes_->immunePanelOpen()) return tapAt(tutorial.lymph, "tutorial lymph", kPace);
  if (bcells_ >= kBcellsAsked) return false;
  std::string plus = BattleView::immuneEntry("Bcell") + "/addmore";
  std::optional<vt::Vec2> at = eyes_->pressable(plus);
  if (!at) return false;
  hands_->tap(*at, "tutorial raise", plus);
  ++bcells_;
  lastPress_ = now_;
  return true;
}

bool AutoplayTutorial::multiSelect(const BattleView::Tutorial& tutorial) {
  std::optional<std::pair<vt::Vec2, vt::Vec2>> corners = eyes_->selectionCorners();
  std::optional<vt::Vec2> button = tutorial.multiSelect.empty()
                                       ? std::nullopt
                                       : eyes_->pressable(tutorial.multiSelect);
  if (!corners || !button) return false;
  hands_->tap(*button, "tutorial multi-select", tutorial.multiSelect);
  hands_->wait(kAfterButton);
  hands_->twoFingers(corners->first, corners->second, "tutorial select");
  lastPress_ = now_ + kAfterRectangle;
  return true;
}

bool AutoplayTutorial::act(AutoplayEyes& eyes, AutoplayHands& hands, double now) {
  std::optional<BattleView::Tutorial> tutorial = eyes.view().tutorial();
  if (!tutorial) return false;
  eyes_ = &eyes;
  hands_ = &hands;
  now_ = now;
  if (tutorial->step != step_) {
    step_ = tutorial->step;
    lastPress_ = -100.0;
  }
  if (now - lastPress_ < kPace) return false;
  namespace Step = TutorialSteps;
  switch (tutorial->step) {
    case Step::kSelectMacrophage:
    case Step::kSelectMacrophageAgain:
      return tapAt(tutorial->macrophage, "tutorial macrophage", kPace);
    case Step::kAttack:
      return tapAt(tutorial->pathogen, "tutorial attack", kOrderPace);
    case Step::kLongPress:
      return longPress();
    case Step::kSelectDendritic:
    case Step::kSelectDendriticAgain:
      if (tutorial->dendriticSelected) return tapNext(*tutorial);
      return tapAt(tutorial->dendritic, "tutorial dendritic", kPace);
    case Step::kCatchMarker:
      return tapAt(Step::kCatchPoint, "tutorial catch", kOrderPace);
    case Step::kSendHome:
      return tapAt(tutorial->lymph, "tutorial home", kOrderPace);
    case Step::kOpenLymph:
      return tapAt(tutorial->lymph, "tutorial lymph", kPace);
    case Step::kRaiseBcells:
      return raiseBcells(*tutorial);
    case Step::kMultiSelect:
      return multiSelect(*tutorial);
    case Step::kOrder:
      return tapAt(tutorial->ring, "tutorial order", kOrderPace);
    default:
      // The steps that end with the next button.
      return tapNext(*tutorial);
  }
}
