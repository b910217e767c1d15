#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vt {

/// Named delayed calls keyed by (owner instance id, name), counting scaled time. The same name
/// may be scheduled several times; cancelling by name removes all of them. Calls that become
/// due during a pass wait for the next pass. Owned by the engine.
class Scheduler {
 public:
  /// Schedules `fn` at `now + delay`; repeats every `interval` seconds when interval > 0.
  void schedule(int owner, std::string_view name, double now, float delay, float interval,
                std::function<void()> fn);
  /// Cancels the owner's calls under `name`.
  void cancel(int owner, std::string_view name);
  /// Cancels every call of the owner (used when it is destroyed).
  void cancelAll(int owner);
  /// Whether the owner has a pending call under `name`.
  bool isInvoking(int owner, std::string_view name) const;
  /// Runs the calls due at or before `now`, in due-time order (ties in scheduling order).
  void runDue(double now);
  /// Calls pending (cancelled ones excluded).
  size_t pending() const { return live_; }
  /// Queue nodes held, cancelled ones included (bounded at about twice the live calls).
  size_t queuedNodes() const { return queue_.size(); }
  /// Drops every call.
  void clear();

 private:
  struct Entry {
    int owner = 0;
    std::string name;
    double due = 0.0;
    float interval = 0.0f;
    std::function<void()> fn;
    uint64_t sequence = 0;
    bool live = false;
  };
  struct Due {
    double due;
    uint64_t sequence;
    uint32_t entry;
    bool operator>(const Due& o) const {
      return due != o.due ? due > o.due : sequence > o.sequence;
    }
  };

  uint32_t allocate();
  void retire(uint32_t index);
  void push(const Due& due);
  Due pop();
  void dropCancelledNodes();

  std::vector<Entry> entries_;
  std::vector<uint32_t> freeEntries_;
  // A min-heap on (due, sequence). Cancelled calls leave their node behind; the heap is
  // rebuilt without them once they outnumber the live calls.
  std::vector<Due> queue_;
  std::unordered_map<int, std::vector<uint32_t>> byOwner_;
  std::vector<Due> batch_;
  uint64_t nextSequence_ = 1;
  size_t live_ = 0;
};

}  // namespace vt
