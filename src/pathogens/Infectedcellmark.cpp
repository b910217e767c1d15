/*
 * Overlays an infected organ cell with a picture of the virus type inside it. The static show
 * finds or builds one child object under the cell, sets the sprite and enables the component;
 * update then polls the cell and switches both off.
 */
#include "pathogens/Infectedcellmark.h"

#include "body/Baseorgancell.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteAtlas.h"

std::string Infectedcellmark::spritePath(std::string_view type) {
  return "organcell/infected/" + std::string(type);
}

void Infectedcellmark::show(vt::GameObject& cell, std::string_view type) {
  vt::Engine& engine = vt::Engine::current();
  // Without an atlas or a painted sprite nothing is created, and a mark already there stays as it
  // was.
  vt::SpriteAtlas* atlas = engine.findService<vt::SpriteAtlas>();
  const vt::Sprite* sprite = atlas ? atlas->find(spritePath(type)) : nullptr;
  if (!sprite) return;
  Infectedcellmark* mark = nullptr;
  if (vt::GameObject* child = cell.findChild(std::string(objectname))) {
    mark = child->getComponent<Infectedcellmark>();
  }
  if (!mark) {
    vt::GameObject& child = engine.createObject(std::string(objectname), &cell);
    child.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    child.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    vt::SpriteRenderer& picture = child.addComponent<vt::SpriteRenderer>();
    picture.sortingOrder = sortingorder;
    mark = &child.addComponent<Infectedcellmark>();
    mark->picture_ = &picture;
    mark->cell_ = cell.getComponent<Baseorgancell>();
  }
  if (vt::SpriteRenderer* picture = mark->picture_.get()) {
    picture->setSprite(sprite);
    picture->visible = true;
  }
  mark->setEnabled(true);
}

void Infectedcellmark::update() {
  const Baseorgancell* cell = cell_.get();
  // A cell whose reference has gone null hides the mark too. Once disabled, it needs another show
  // to tick again.
  if (cell && cell->isinfected && !cell->iskilled) return;
  if (vt::SpriteRenderer* picture = picture_.get()) picture->visible = false;
  setEnabled(false);
}
