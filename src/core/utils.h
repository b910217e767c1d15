#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Identifiers.h"
#include "platform/core/Engine.h"
#include "platform/core/Vec.h"

/// Shared fixed tables and helpers. A static holder for the whole run.
class utils {
 public:
  /// The ten antigen type ids in index order; never changed.
  static inline const std::vector<std::string> antigentypelist{Identifiers::antigentypes.begin(),
                                                               Identifiers::antigentypes.end()};
  /// The six candidate kindling points (map units, z -0.02); never changed.
  static inline const std::vector<vt::Vec3> originkindlingplist{
      {-17.519f, -36.001f, -0.02f}, {-15.56f, -6.3f, -0.02f}, {-11.1f, 15.5f, -0.02f},
      {13.8f, 16.5f, -0.02f},       {15.5f, -22.4f, -0.02f},  {13.62f, -32.48f, -0.02f}};
  /// The two kindling points of the current battle; read them through `kindlingpoints()`,
  /// which draws them on first use.
  static inline std::vector<vt::Vec3> kindlingplist;
  /// Organ centre by organ cell tag, in insertion order (the brain under its joined tags).
  static inline const std::vector<std::pair<std::string, vt::Vec3>> aooc2position{
      {"wordcell_sportscell_viewcell_mindcell_feelingcell", {0.5f, 0.79f, -0.02f}},
      {"lungcell", {-2.02f, -6.01f, -0.02f}},
      {"heartcell", {0.52f, -8.57f, -0.02f}},
      {"stocell", {3.64f, -18.46f, -0.02f}},
      {"livercell", {-1.19f, -16.17f, -0.02f}},
      {"kidneycell", {-1.62f, -21.42f, -0.02f}},
      {"intestinecell", {1.07f, -27.27f, -0.02f}}};
  /// The nine organ centres of the commander and the groups: brain, two lungs, heart,
  /// stomach, liver, two kidneys, intestine.
  static inline const std::array<vt::Vec3, 9> organcentres{
      vt::Vec3{0.5f, 0.79f, -0.02f},     vt::Vec3{-2.02f, -6.01f, -0.02f},
      vt::Vec3{3.1f, -6.14f, -0.02f},    vt::Vec3{0.52f, -8.57f, -0.02f},
      vt::Vec3{3.64f, -18.46f, -0.02f},  vt::Vec3{-1.19f, -16.17f, -0.02f},
      vt::Vec3{-1.62f, -21.42f, -0.02f}, vt::Vec3{2.62f, -22.0f, -0.02f},
      vt::Vec3{1.07f, -27.27f, -0.02f}};

  /// deltax² + deltay²: the squared distance, compared with squared thresholds.
  static float distanceCalculate(float deltax, float deltay) {
    return deltax * deltax + deltay * deltay;
  }

  /// A random-order copy of `ListT` (every permutation equally likely); the input is left
  /// unchanged. Draws from the running engine's generator.
  template <class T>
  static std::vector<T> RandomSortList(const std::vector<T>& ListT) {
    vt::Random& random = vt::Engine::current().random();
    std::vector<T> result;
    result.reserve(ListT.size());
    for (const T& element : ListT) {
      // Both ends included: the element may go in front of or behind everything so far.
      int at = random.range(0, static_cast<int>(result.size()) + 1);
      result.insert(result.begin() + at, element);
    }
    return result;
  }

  /// The battle's two kindling points, drawn from the six candidates on first use.
  static const std::vector<vt::Vec3>& kindlingpoints();
  /// The organ centre of an organ cell tag (the brain under its joined tags), or none.
  static std::optional<vt::Vec3> organposition(std::string_view tag);
  /// The antigen type index of an id, or -1.
  static int antigenindex(std::string_view antigentype);

  /// Draws the battle's kindling points afresh: two entries of a random-order copy of the six.
  static void resetDate();
  /// Forgets the drawn kindling points, as at program start (a new run, or a test).
  static void resetForRun();

 private:
  static inline bool kindlingdrawn = false;
};
