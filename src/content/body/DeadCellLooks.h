#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"

class Baseorgancell;
namespace vt {
class SpriteAtlas;
}

/// Makes a patch of dead organ cells read as organic damage rather than a stamped block: each
/// dead cell shows one of several dead pictures (shrunk by its own amount, cracked its own
/// way), turned by its own angle and tinted towards its organ's hue. Living cells are left as
/// their organ draws them. One component watches every organ cell of the battle.
class DeadCellLooks : public vt::Component {
 public:
  /// How many dead pictures there are ("organcell/dead/0" ...).
  static constexpr int kVariants = 4;
  /// Resource path of dead picture `variant`.
  static std::string variantPath(int variant);
  /// Paints the dead pictures into the engine's atlas.
  static void paint(vt::Engine& engine);

  /// The picture, angle (degrees) and tint strength a dead cell named `name` gets: a pure
  /// function of the name, so a run looks the same every time.
  struct Look {
    int variant;
    float angle;
    float tint;
  };
  static Look lookOf(const std::string& name);

  /// Collects every organ cell under "organs".
  void start() override;
  /// Restyles the cells whose life state changed since the last frame.
  void update() override;

 private:
  // A living picture's path and its mean colour, once read.
  using Hue = std::pair<const std::string, std::optional<vt::Color>>;
  static vt::Color hueOf(Hue& hue, const vt::SpriteAtlas& atlas);

  struct Watched {
    vt::Ref<Baseorgancell> cell;
    bool styled = false;
    Hue* hue;
  };
  std::map<std::string, std::optional<vt::Color>> hues_;
  std::vector<Watched> cells_;
};
