/*
 * Forwards the storage calls to JavaScript functions with C linkage and turns their integer
 * results into C++ types.
 */
#include "platform/web/BrowserStorage.h"

// Implemented in BrowserStorage.js.
extern "C" {
void vantorra_storage_mount(const char* directory);
int vantorra_storage_state();
void vantorra_storage_persist();
int vantorra_storage_persisting();
}

namespace vt::BrowserStorage {

void mount(const std::string& directory) { vantorra_storage_mount(directory.c_str()); }

State state() {
  switch (vantorra_storage_state()) {
    case 0:
      return State::Loading;
    case 1:
      return State::Ready;
    // Codes other than 0 and 1 all count as Unavailable, so callers waiting on Loading do not wait
    // forever.
    default:
      return State::Unavailable;
  }
}

void persist() { vantorra_storage_persist(); }

bool persisting() { return vantorra_storage_persisting() != 0; }

}  // namespace vt::BrowserStorage
