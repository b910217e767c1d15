#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

class Baseorgancell;

/// The look of an organ cell with a virus hidden in it: a child object of the cell, drawn over
/// the cell's own picture, showing the swollen, spotted cell and the virus type inside. It
/// stays on while the cell is infected and alive, then hides and stops ticking until the next
/// virus enters. Created only where its pictures are painted (not in rule tests).
class Infectedcellmark : public vt::Component {
 public:
  /// Name of the child object that carries the mark.
  static constexpr std::string_view objectname = "infected";
  /// Drawn above the organ cells, below the pathogens.
  static constexpr int sortingorder = 2;

  /// Resource path of the mark of virus type `type` ("organcell/infected/v_yigan").
  static std::string spritePath(std::string_view type);
  /// Shows the mark of virus type `type` on the organ cell object `cell`, creating the mark
  /// the first time; does nothing when that picture is not painted.
  static void show(vt::GameObject& cell, std::string_view type);

  /// Hides the mark once its cell is no longer infected or has died.
  void update() override;

 private:
  vt::Ref<Baseorgancell> cell_;
  vt::Ref<vt::SpriteRenderer> picture_;
};
