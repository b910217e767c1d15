/*
 * Collects symptom texts in one row per organ and cycles through them on a text line. Posts change
 * a row and rebuild the flat list at once, while `update` steps through that list by time, so a
 * change shows up at the next step.
 */
#include "body/Noticecontroller.h"

#include <algorithm>

#include "platform/core/Engine.h"

void Noticecontroller::start() { initOption(); }

void Noticecontroller::update() { showtext(vt::Engine::current().time().deltaTime); }

void Noticecontroller::initOption() {
  if (hasinit) return;
  notifylist.assign(kRows, {});
  hasinit = true;
}

void Noticecontroller::generateSymptom(std::string_view option, const std::string& text,
                                       int organindex) {
  // A post may arrive before `start`, and the rows must exist by then.
  initOption();
  if (organindex < 0 || organindex >= kRows) return;
  std::vector<std::string>& row = notifylist[static_cast<size_t>(organindex)];
  if (option == "add") {
    if (std::find(row.begin(), row.end(), text) == row.end()) row.push_back(text);
  } else if (option == "delete") {
    row.erase(std::remove(row.begin(), row.end(), text), row.end());
  } else if (option == "deleteall") {
    row.clear();
  }
  flatAlltheSymptom();
}

void Noticecontroller::flatAlltheSymptom() {
  flatarr.clear();
  for (const std::vector<std::string>& row : notifylist) {
    flatarr.insert(flatarr.end(), row.begin(), row.end());
  }
}

void Noticecontroller::showtext(float deltaTime) {
  timeaccumulated += deltaTime;
  if (timeaccumulated > 1.0f) {
    ++showindex;
    renderText();
    timeaccumulated = 0.0f;
  }
}

void Noticecontroller::renderText() {
  if (!flatarr.empty() && showindex >= 0 && showindex < static_cast<int>(flatarr.size())) {
    shown_ = flatarr[static_cast<size_t>(showindex)];
  } else {
    // Two entries run through index 0, 1, then 2, which blanks the line and resets to -1, so the
    // next step shows entry 0. This also catches a list that shrank below the index.
    shown_.clear();
    showindex = -1;
  }
  if (noticebox) noticebox->text = shown_;
}
