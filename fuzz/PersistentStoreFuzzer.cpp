// Fuzzes the store's reading: any bytes in prefs.json open as a store (kept or moved aside),
// a set saves, and a store opened afterwards reads exactly what the first one holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/PersistentStore.h"

namespace {
namespace fs = std::filesystem;

const fs::path& directory() {
  static const fs::path made = [] {
    std::string pattern = (fs::temp_directory_path() / "vantorra-fuzz-store-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return fs::path(pattern);
  }();
  return made;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& dir = directory();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
  {
    std::ofstream out(dir / "prefs.json", std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  vt::PersistentStore store;
  if (store.open(dir)) __builtin_trap();
  store.getInt("stage", 0);
  store.getString("language", "");
  store.setInt("stage", 7);
  if (store.getInt("stage", 0) != 7 || store.savesFailed() != 0) __builtin_trap();
  vt::PersistentStore again;
  if (again.open(dir)) __builtin_trap();
  if (again.values() != store.values() || again.values() != store.savedValues()) __builtin_trap();
  return 0;
}
