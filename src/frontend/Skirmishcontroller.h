#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/Text.h"

class BreedController;

/// The skirmish setup "Skirmishface": pick the pathogen class and the difficulty, then start
/// the skirmish battle with the choice in the parameter bag.
class Skirmishcontroller : public vt::Component {
 public:
  /// One pathogen class: its translated name, its picture's sprite path, whether chosen.
  struct Breed {
    std::string text;
    std::string img;
    bool selected = false;
  };
  /// Bacteria, virus, cancer, in this order.
  std::vector<Breed> typedic;
  /// The difficulty slider's value, 0..1.
  float difficulty = 0.0f;
  /// The difficulty key shown: "easy", "medium" or "hard".
  std::string difftext = "easy";
  /// The three class panels, in the order of `typedic`.
  std::vector<vt::Ref<BreedController>> breedlist;
  /// The screen title and the difficulty label.
  vt::Ref<vt::Text> title;
  vt::Ref<vt::Text> hardtext;
  /// Template of a class panel (carries `BreedController`).
  const vt::Template* breedprefab = nullptr;
  /// The panel that holds the class panels.
  vt::Ref<vt::GameObject> subpanel;

  /// Resets the battle state, the music, the texts and the class panels.
  void start() override;
  /// Makes the class panels the first time, then renders each from its record.
  void renderGUI();
  /// Selects the class `index` alone.
  void changeSelectIndex(int index);
  /// The difficulty slider moved to `value`.
  void handleSlideChange(float value);
  /// The start button: music, the parameter bag, then the skirmish battle.
  void handleClickOfGotoNext();
  /// A click, then back to the main menu.
  void handleBackClick();
  /// The class index the battle will use: the first selected record (0 when none is).
  int selectedIndex() const;
  /// The difficulty key of slider value `value`.
  static const char* difficultyKey(float value);
};
