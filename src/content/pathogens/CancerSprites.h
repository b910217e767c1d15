#pragma once

namespace vt {
class Engine;
}

/// The procedural art of cancer cells: an irregular purple blob with a dark, too-large nucleus
/// and a few smaller blebs, so that cells pushed together read as a lumpy mass. The variation
/// marks and colours are the viruses' (VirusSprites); cancer's own "intelligent" cells keep the
/// purple with only the eye dot, since every first cancer cell is one.
namespace CancerSprites {

/// Paints every variation suffix at "varition/o_cancer/o_cancer_<suffix>". The picture of a
/// suffix follows the commander's sprite choice: "common" shows the "intelligent" look and
/// "velocity" the "aooc" look.
void paint(vt::Engine& engine);

}  // namespace CancerSprites
