#include "demos/IconScene.h"

#include <string>

#include "content/immune/ImmuneSprites.h"
#include "content/immune/ImmuneTemplates.h"
#include "core/Identifiers.h"
#include "demos/GallerySprites.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace IconScene {
namespace {
// Half the square's height in map units; the macrophage is about one unit across.
constexpr float kCameraSize = 0.75f;

void build() {
  vt::Engine& engine = vt::Engine::current();
  // The immune art is painted when the first scene that shows it is built.
  if (!engine.resources().find<vt::Sprite>(ImmuneSprites::kLymph)) {
    ImmuneSprites::paint(engine, &ImmuneTemplates::radarRadius);
  }
  vt::GameObject& camera = engine.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setLocalPosition({0.0f, 0.0f, -10.0f});
  vt::Camera& view = camera.addComponent<vt::Camera>();
  view.orthographicSize = kCameraSize;
  view.background = vt::Color::hex(0x3A0A14);

  vt::GameObject& vessels = engine.createObject("Vessels");
  vessels.transform().setLocalPosition({0.4f, -0.3f, 5.0f});
  vessels.transform().setLocalScale({0.35f, 0.35f, 1.0f});
  vessels.addComponent<vt::SpriteRenderer>(GallerySprites::kVessels).sortingOrder = -10;

  vt::GameObject& cell = engine.createObject("Macrophage");
  cell.transform().setLocalScale({1.2f, 1.2f, 1.0f});
  const std::string path = ImmuneSprites::cellPath(std::string(Identifiers::macrophage));
  cell.addComponent<vt::SpriteRenderer>(path.c_str());
}
}  // namespace

void registerWith(vt::Engine& engine) {
  engine.scenes().registerScene(kName, [](vt::Scene&) { build(); });
}

}  // namespace IconScene
