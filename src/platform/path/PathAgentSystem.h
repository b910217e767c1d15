#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/path/GridPathFinder.h"
#include "platform/path/PathGrid.h"

namespace vt {

class PathAgent;

/// The engine's path agents (`Engine::current().service<PathAgentSystem>()`): the walkable
/// grid they plan on, the queue of plan requests and the movement of every enabled agent.
///
/// Each frame, after updates and delayed calls: waiting plans are made in request order until
/// the search budget is spent (at least one per frame); then every agent that may move walks
/// its path by `maxSpeed` × frame time, steered apart from near agents; finally the agents that
/// reached their destination this frame are told, in the order they arrived. The hooks may
/// change or disable any agent.
class PathAgentSystem : public EngineSystem {
 public:
  /// Search work (cells and nodes touched) allowed per frame before later plans wait.
  static constexpr int kSearchBudget = 60000;
  /// An agent found this far (world units) from where it stood last frame was moved by someone
  /// else, and plans again from where it is.
  static constexpr float kJumpDistance = 1.0f;

  void afterUpdate(float deltaTime) override;

  /// Replaces the walkable grid (plans made before keep their paths).
  void setGrid(PathGrid grid);
  /// Whether a grid was set; without one, the first plan makes an all-walkable grid over the
  /// default map bounds.
  bool hasGrid() const { return grid_.has_value(); }
  /// The grid plans are made on.
  const PathGrid& grid();

  /// Agents enabled on active objects.
  size_t agentCount() const { return agents_.size(); }
  /// Plan requests still waiting.
  size_t pendingCount() const { return requests_.size(); }
  /// Plans made in the last frame.
  int plansLastFrame() const { return plansLastFrame_; }

 private:
  friend class PathAgent;

  struct Request {
    Ref<PathAgent> agent;
    uint32_t serial;
  };

  void add(PathAgent& agent);
  void remove(PathAgent& agent);
  void request(PathAgent& agent);
  // Plans `agent`'s path now; returns the search work it took (at least 1).
  int plan(PathAgent& agent);
  void planWaiting();
  void move(float deltaTime);
  void buildNeighbourGrid();
  Vec2 separation(size_t index, float limit) const;
  void tellReached();

  std::optional<PathGrid> grid_;
  GridPathFinder finder_;
  std::vector<PathAgent*> agents_;
  std::deque<Request> requests_;
  int plansLastFrame_ = 0;

  // Per-frame scratch, reused.
  std::vector<Vec2> positions_;
  std::vector<Vec2> planned_;
  // (cell key, agent index) sorted by key.
  std::vector<std::pair<int32_t, int32_t>> cellKeys_;
  Vec2 neighbourMin_{};
  int neighbourColumns_ = 0;
  int neighbourRows_ = 0;
  float neighbourCell_ = 0.5f;
  std::vector<Ref<PathAgent>> arrivals_;
  std::vector<uint32_t> arrivalSerials_;
};

}  // namespace vt
