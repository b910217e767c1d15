#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

/// The HUD's notice line: the current symptoms of every organ, one row per organ, shown one
/// after another, one a second, in organ order, with a blank second between rounds. Organ rows:
/// 0 brain, 1 lungs, 2 heart, 3 liver, 4 stomach, 5 intestine, 6 kidneys. The organs post
/// texts that are already translated.
class Noticecontroller : public vt::Component {
 public:
  /// Number of organ rows.
  static constexpr int kRows = 7;

  /// One row of symptom texts per organ index, each in posting order.
  std::vector<std::vector<std::string>> notifylist;
  /// The rows joined in organ order; what the notice line shows. Rebuilt after every change.
  std::vector<std::string> flatarr;
  /// Position in `flatarr` shown now; -1 before the first and between rounds.
  int showindex = -1;
  /// Seconds (scaled) since the line last changed.
  float timeaccumulated = 0.0f;
  /// The seven rows exist.
  bool hasinit = false;
  /// The notice line's text; may be none (the rows are kept all the same).
  vt::Ref<vt::Text> noticebox;

  /// Creates the rows.
  void start() override;
  /// Advances the line (`showtext`).
  void update() override;

  /// Creates the seven empty rows unless they exist. Safe to call at any time.
  void initOption();
  /// "add" appends `text` to row `organindex` unless the row holds it already; "delete" takes
  /// it out; "deleteall" empties the row; any other option changes nothing. Then `flatarr` is
  /// rebuilt. An index outside 0..6 changes nothing.
  void generateSymptom(std::string_view option, const std::string& text, int organindex);
  /// `flatarr` := the rows in organ order.
  void flatAlltheSymptom();
  /// One frame of the line: after more than 1 s, the next entry (or a blank second).
  void showtext(float deltaTime);
  /// Draws the entry at `showindex`, or "" (and `showindex` := -1) past the end.
  void renderText();
  /// The text the line shows now.
  const std::string& shown() const { return shown_; }

 private:
  std::string shown_;
};
