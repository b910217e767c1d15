#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

class Scene;

/// Scene builders by name with build indexes (in registration order), the active scene's name
/// and index, and the pending load that takes effect at the end of the frame.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  /// Registers a builder; returns its build index. Registering a name again replaces it.
  int registerScene(std::string_view name, Builder builder);
  /// Whether a scene of this name is registered.
  bool has(std::string_view name) const;
  /// The build index of `name`, or -1.
  int indexOf(std::string_view name) const;
  /// The name at `index`, or empty.
  std::string nameAt(int index) const;
  /// Registered names in build order.
  std::vector<std::string> names() const;

  /// Asks for `name` to be loaded at the end of the frame. False (and one log line) when the
  /// name is unknown.
  bool loadScene(std::string_view name);
  /// Same by build index.
  bool loadScene(int index);
  /// Loads the active scene again, by its index.
  bool reload();

  const std::string& activeName() const { return activeName_; }
  int activeIndex() const { return activeIndex_; }
  /// The load waiting for the end of the frame, if any.
  const std::optional<std::string>& pending() const { return pending_; }

 private:
  friend class Engine;
  struct Entry {
    std::string name;
    Builder builder;
  };
  const Entry* entry(std::string_view name) const;

  std::vector<Entry> entries_;
  std::optional<std::string> pending_;
  std::string activeName_;
  int activeIndex_ = -1;
};

}  // namespace vt
