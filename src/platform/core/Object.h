#pragma once

#include <cstdint>

#include "platform/core/HandleTable.h"

namespace vt {

/// Base of everything a handle can point to (game objects and components). Owned by the
/// scene; never deleted by anyone else.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// A non-zero id, unique for the whole run and never reused.
  int instanceId() const { return instanceId_; }
  /// The slot of this object in the handle table.
  HandleId handleId() const { return handle_; }
  /// True from the moment it is destroyed (its memory lives until the end of the frame).
  bool isDestroyed() const { return destroyed_; }

 protected:
  Object();

 private:
  friend class Engine;
  friend class Scene;
  int instanceId_;
  HandleId handle_;
  bool destroyed_ = false;
};

}  // namespace vt
