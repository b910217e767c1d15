// The gallery's camera under pinches and wheel turns at far but finite screen positions: it
// keeps a finite size within its zoom range, as the battle's does.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/RunOptions.h"
#include "content/GameContent.h"
#include "demos/DemoContent.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"

namespace {

TEST(GalleryZoom, FarPinchesAndWheelTurnsLeaveTheCameraFiniteAndInRange) {
  struct Case {
    const char* name;
    const char* script;
  };
  const Case cases[] = {
      // The squares of the finger distance overflow a float (1.8e19 and wider).
      {"pinch_from_1e19", "0.1 touches 2e19 0 0 0\n0.2 touches 2e19 1 0 0\n0.4 lift\n"},
      {"pinch_to_1e20", "0.1 touches 0 0 100 100\n0.2 touches 1e20 1e20 0 0\n0.4 lift\n"},
      // The distance itself overflows.
      {"pinch_float_range",
       "0.1 touches -3.4e38 0 3.4e38 0\n0.2 touches -3.4e38 1 3.4e38 0\n0.4 lift\n"},
      {"wheel_float_range", "0.1 wheel 3.4e38 -3.4e38 3.4e38\n0.2 wheel 0 0 -3.4e38\n"},
      // Neighbour: an ordinary pinch zooms in and stays in range.
      {"pinch_ordinary", "0.1 touches 200 400 300 400\n0.2 touches 100 400 400 400\n0.4 lift\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vt::Engine engine;
    DemoContent::registerWith(engine);
    GameContent::registerAll(engine, RunOptions{}.launch());
    ASSERT_TRUE(engine.loadSceneNow("Gallery"));
    std::string error;
    std::optional<vt::InputScript> script = vt::InputScript::parse(c.script, "far", error);
    ASSERT_TRUE(script) << error;
    engine.service<vt::Input>().playScript(std::move(*script));
    for (int i = 0; i < 40; ++i) engine.frame(1.0 / 60.0);
    const vt::Camera* camera = vt::Camera::main();
    ASSERT_NE(camera, nullptr);
    float size = camera->orthographicSize;
    ASSERT_TRUE(std::isfinite(size)) << size;
    EXPECT_GE(size, 3.0f);
    EXPECT_LE(size, 12.0f);
  }
}

}  // namespace
