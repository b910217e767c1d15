#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/path/PathSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/TextRasterizer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/SceneLoader.h"
#include "platform/ui/Toast.h"

namespace vt {

// The systems every run has. Input comes before the event system, which reads it when made.
void Engine::addStandardSystems() {
  addService<Input>();
  addService<EventSystem>();
  physics_ = &addService<PhysicsWorld>();
  addService<PathSystem>();
  addService<SceneLoader>();
  addService<Toast>();
  addService<Renderer>();
  addService<SpriteAtlas>();
  addService<TextRasterizer>();
  addService<AudioSystem>();
}

}  // namespace vt
