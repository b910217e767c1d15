#pragma once

#include <string_view>

#include "platform/core/Vec.h"

/// The authored balance of each battle scene: what the player starts with. The rules leave the
/// starting money and protein to the scene; the values and the reasons for them are in
/// docs/campaign.md.
namespace StageBalance {

/// Money (for medicines) and protein (for immune cells) at the start of a battle.
struct Start {
  float money = 0.0f;
  float protein = 0.0f;
};

/// The start of battle scene `scene` ("Stage0" to "Stage9", "Battlefield"; any other scene,
/// such as a demo, gets the first stage's).
Start startOf(std::string_view scene);

/// Where the lymph node of `scene` stands (map units).
vt::Vec2 lymphNode(std::string_view scene);

/// The camera a battle opens with: its centre (map units) and its size (half the view's height
/// in map units; the zoom runs from 27, the whole body, to 1.45).
struct View {
  vt::Vec2 centre;
  float size = 27.0f;
};

/// The opening view of `scene`: close enough that an organ cell is a fingertip wide on a phone,
/// on the organ its pathogen goes for first, with the lymph node in sight.
View openingView(std::string_view scene);

}  // namespace StageBalance
