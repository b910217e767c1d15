#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/SlotPool.h"
#include "platform/core/Vec.h"
#include "platform/path/GridPathFinder.h"
#include "platform/path/PathGrid.h"

namespace vt {

class PathAgent;

/// The engine's path agents and their map (`Engine::current().service<PathSystem>()`). Agents
/// register while enabled and active; the system keeps slot indices with generations.
///
/// Each frame, after updates and delayed calls: queued plans are made, urgent ones
/// (searchPath) first, until the frame's search budget is spent (at least one a frame, so a
/// burst spreads over frames and none waits for ever); then every agent that may move walks
/// by the frame's scaled time with local avoidance; then arrival callbacks run. The budget
/// counts work (cells and search nodes touched), not time, so a run stays a pure function of
/// its inputs.
class PathSystem : public EngineSystem {
 public:
  /// Starts with the default map (all walkable).
  PathSystem();
  ~PathSystem() override;

  /// The frame's plans, movement and arrivals.
  void afterUpdate(float deltaTime) override;
  /// Back to the default map when a scene goes; each battle scene sets its own.
  void sceneUnloading() override;

  /// The map agents plan on; set by the content when a battle scene is built. Paths being
  /// walked are planned again on the new map.
  void setGrid(PathGrid grid);
  /// The current map.
  const PathGrid& grid() const { return grid_; }

  /// Plans a path right away, outside the budget (tools, tests, benchmarks).
  GridPathFinder::Result findPath(Vec2 from, Vec2 to, std::vector<Vec2>& path);

  /// Work allowed for plans in one frame (see GridPathFinder::Result::work).
  int searchBudget = 40000;

  /// Registered agents.
  size_t agentCount() const { return agents_.size(); }
  /// Plans waiting for a later frame.
  size_t pendingSearches() const { return urgent_.size() + queued_.size(); }
  /// Plans made, and the work they took, in the last frame.
  int lastFrameSearches() const { return lastSearches_; }
  int lastFrameWork() const { return lastWork_; }

 private:
  friend class PathAgent;

  struct Request {
    int32_t slot;
    uint32_t generation;
  };
  // What the avoidance pass reads of each agent, taken before anyone moves.
  struct Snapshot {
    int32_t index;
    Vec2 position;
    Vec2 velocity;
    Vec2 destination;
    float radius;
    float priority;
    bool moving;
    bool arrived;
  };

  void add(PathAgent& agent);
  void remove(PathAgent& agent);
  void enqueue(PathAgent& agent, bool urgent);
  void runSearches();
  void moveAgents(float deltaTime);
  void indexNeighbours();
  Vec2 avoid(size_t self, Vec2 desired, float deltaTime, bool& pressedOnArrived) const;

  PathGrid grid_;
  bool customGrid_ = false;
  GridPathFinder finder_;
  SlotPool<PathAgent*> agents_;
  std::deque<Request> urgent_;
  std::deque<Request> queued_;
  std::vector<Vec2> scratch_;
  int lastSearches_ = 0;
  int lastWork_ = 0;
  int frame_ = 0;

  // Agents by cell for the avoidance pass, rebuilt each frame.
  std::vector<Snapshot> snapshots_;
  // Where each row of neighbour cells starts in byCell_, and each copy's cell.
  std::vector<int32_t> rowStart_;
  std::vector<Snapshot> byCell_;
  std::vector<int32_t> byCellKey_;
  std::vector<int32_t> agentCell_;
  float neighbourCell_ = 0.5f;
  float maxRadius_ = 0.0f;
  int neighbourWidth_ = 0;
  int neighbourHeight_ = 0;
  std::vector<int32_t> arrived_;
};

}  // namespace vt
