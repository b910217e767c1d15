// What the page (and its test) can ask the running game: the run's report so far, and where an
// object is on the screen. Exported to JavaScript as _vantorra_report and _vantorra_locate.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>

#include "app/web/BrowserRun.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

extern "C" {

/// The running game's report so far, as its end-of-run report has it with --report-units and
/// without frame times; a JSON text the caller frees with _free. Null when no game runs.
EMSCRIPTEN_KEEPALIVE char* vantorra_report() {
  std::optional<nlohmann::json> report = browserRunReport();
  if (!report) return nullptr;
  std::string text = report->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  char* out = static_cast<char*>(std::malloc(text.size() + 1));
  if (out) std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

/// Where the active object at `path` is, in screen pixels (origin bottom-left, y up): a UI
/// element's rectangle, or a map object's point with no size. Writes x, y, width and height
/// to `out` and returns 1; 0 when there is no such object or no camera to see it.
EMSCRIPTEN_KEEPALIVE int vantorra_locate(const char* path, float* out) {
  if (!vt::Engine::exists() || !path || !out) return 0;
  vt::GameObject* object = vt::Engine::current().find(path);
  if (!object) return 0;
  if (std::optional<vt::Rect> rect = vt::RectTransform::screenRect(*object)) {
    out[0] = rect->x;
    out[1] = rect->y;
    out[2] = rect->width;
    out[3] = rect->height;
    return 1;
  }
  vt::Camera* camera = vt::Camera::main();
  if (!camera) return 0;
  vt::Vec3 at = camera->worldToScreen(object->transform().position());
  out[0] = at.x;
  out[1] = at.y;
  out[2] = 0.0f;
  out[3] = 0.0f;
  return 1;
}
}
