#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace vt {

class GameObject;

/// A template (prefab): a name and a function that assembles a root object's components and
/// children with their authored values.
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
};

/// Resources found by path ("prefabs/lianqiu", "varition/b_lianqiu/b_lianqiu_common"), one map
/// per resource type: templates, sprites, sounds. Owned by the engine; entries live for the run.
class ResourceRegistry {
 public:
  /// Registers (or replaces) the resource of type T at `path`.
  template <class T>
  void add(std::string_view path, T value) {
    table<T>()[std::string(path)] = std::make_shared<T>(std::move(value));
  }
  /// The resource of type T at `path`, or null.
  template <class T>
  const T* find(std::string_view path) const {
    auto t = tables_.find(std::type_index(typeid(T)));
    if (t == tables_.end()) return nullptr;
    auto it = t->second.find(std::string(path));
    return it == t->second.end() ? nullptr : static_cast<const T*>(it->second.get());
  }
  /// The paths registered for type T, sorted.
  template <class T>
  std::vector<std::string> paths() const {
    std::vector<std::string> out;
    auto t = tables_.find(std::type_index(typeid(T)));
    if (t != tables_.end()) {
      for (const auto& [path, value] : t->second) out.push_back(path);
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  /// Shorthands for templates.
  void addTemplate(std::string_view path, Template value) { add<Template>(path, std::move(value)); }
  const Template* findTemplate(std::string_view path) const { return find<Template>(path); }

 private:
  using Table = std::unordered_map<std::string, std::shared_ptr<void>>;
  template <class T>
  Table& table() {
    return tables_[std::type_index(typeid(T))];
  }
  std::unordered_map<std::type_index, Table> tables_;
};

}  // namespace vt
