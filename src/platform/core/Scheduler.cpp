/*
 * Runs named callbacks once their due time is reached. A call lives in a slot of `entries_` and is
 * found by owner through `byOwner_` and by time through a node in the `queue_` heap. Cancelling
 * frees neither slot nor node at once: the slot stays dead until its node is popped or swept, and
 * only then joins `freeEntries_`, so a reused slot does not meet its old node.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

namespace vt {

void Scheduler::push(const Due& due) {
  queue_.push_back(due);
  std::push_heap(queue_.begin(), queue_.end(), std::greater<Due>());
}

Scheduler::Due Scheduler::pop() {
  std::pop_heap(queue_.begin(), queue_.end(), std::greater<Due>());
  Due top = queue_.back();
  queue_.pop_back();
  return top;
}

void Scheduler::dropCancelledNodes() {
  // A sweep passes over the whole heap, so it waits for 1024 nodes and at least twice the live
  // count: 1500 nodes stay with 800 live calls and are swept with 700.
  if (queue_.size() < 1024 || queue_.size() < 2 * live_) return;
  std::erase_if(queue_, [this](const Due& d) {
    const Entry& e = entries_[d.entry];
    if (e.live && e.sequence == d.sequence) return false;
    if (!e.live && e.sequence == d.sequence) freeEntries_.push_back(d.entry);
    return true;
  });
  std::make_heap(queue_.begin(), queue_.end(), std::greater<Due>());
}

uint32_t Scheduler::allocate() {
  if (!freeEntries_.empty()) {
    uint32_t index = freeEntries_.back();
    freeEntries_.pop_back();
    return index;
  }
  entries_.emplace_back();
  return static_cast<uint32_t>(entries_.size() - 1);
}

void Scheduler::schedule(int owner, std::string_view name, double now, float delay,
                         float interval, std::function<void()> fn) {
  uint32_t index = allocate();
  Entry& e = entries_[index];
  e.owner = owner;
  e.name.assign(name);
  e.due = now + std::max(0.0f, delay);
  e.interval = interval;
  e.fn = std::move(fn);
  e.sequence = nextSequence_++;
  e.live = true;
  ++live_;
  push({e.due, e.sequence, index});
  byOwner_[owner].push_back(index);
}

// Marks an entry dead and removes it from its owner's list. Its queue node is skipped later.
void Scheduler::retire(uint32_t index) {
  Entry& e = entries_[index];
  if (!e.live) return;
  e.live = false;
  --live_;
  auto it = byOwner_.find(e.owner);
  if (it != byOwner_.end()) {
    auto& list = it->second;
    auto pos = std::find(list.begin(), list.end(), index);
    if (pos != list.end()) {
      *pos = list.back();
      list.pop_back();
    }
    if (list.empty()) byOwner_.erase(it);
  }
}

void Scheduler::cancel(int owner, std::string_view name) {
  auto it = byOwner_.find(owner);
  if (it == byOwner_.end()) return;
  std::vector<uint32_t> matches;
  for (uint32_t index : it->second) {
    if (entries_[index].name == name) matches.push_back(index);
  }
  for (uint32_t index : matches) {
    retire(index);
    entries_[index].fn = nullptr;
  }
  dropCancelledNodes();
}

void Scheduler::cancelAll(int owner) {
  auto it = byOwner_.find(owner);
  if (it == byOwner_.end()) return;
  // A copy, because `retire` reorders and may erase the owner's list.
  std::vector<uint32_t> all = it->second;
  for (uint32_t index : all) {
    retire(index);
    entries_[index].fn = nullptr;
  }
  dropCancelledNodes();
}

bool Scheduler::isInvoking(int owner, std::string_view name) const {
  auto it = byOwner_.find(owner);
  if (it == byOwner_.end()) return false;
  for (uint32_t index : it->second) {
    if (entries_[index].name == name) return true;
  }
  return false;
}

void Scheduler::runDue(double now) {
  batch_.clear();
  // Due calls are collected before the first one runs, so a call that a callback schedules with
  // zero delay waits for the next pass.
  while (!queue_.empty() && queue_.front().due <= now) {
    Due d = pop();
    const Entry& e = entries_[d.entry];
    if (!e.live || e.sequence != d.sequence) {
      // A cancelled call; its slot is free for reuse once its queue node is gone.
      if (!e.live && e.sequence == d.sequence) freeEntries_.push_back(d.entry);
      continue;
    }
    batch_.push_back(d);
  }
  for (const Due& d : batch_) {
    Entry& e = entries_[d.entry];
    // An earlier callback in this batch may have cancelled this call. Its node has already left
    // the heap, so the slot is freed here.
    if (!e.live || e.sequence != d.sequence) {
      if (!e.live && e.sequence == d.sequence) freeEntries_.push_back(d.entry);
      continue;
    }
    // Copy the callable: it may cancel itself or schedule more calls while it runs.
    std::function<void()> fn = e.fn;
    // Requeued before it runs, so the callback can cancel its own repeats.
    if (e.interval > 0.0f) {
      Entry& again = entries_[d.entry];
      again.due += again.interval;
      // A late repeat skips the turns it missed: due 1.0, interval 0.5 and now 3.2 give 1.5, then
      // 3.7.
      if (again.due <= now) again.due = now + again.interval;
      again.sequence = nextSequence_++;
      push({again.due, again.sequence, d.entry});
    } else {
      retire(d.entry);
      entries_[d.entry].fn = nullptr;
      freeEntries_.push_back(d.entry);
    }
    // Last, because the callback may schedule calls and grow `entries_`, which would leave `e`
    // dangling.
    if (fn) fn();
  }
}

void Scheduler::clear() {
  entries_.clear();
  freeEntries_.clear();
  queue_.clear();
  byOwner_.clear();
  live_ = 0;
}

}  // namespace vt
