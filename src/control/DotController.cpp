/*
 * Shows the order marker for a short time: an order switches it on, moves it and resets its timer,
 * and `update` counts the frame times until the marker is hidden again.
 */
#include "control/DotController.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void DotController::setShowcontroll(float mouseposition_x, float mouseposition_y) {
  showcontroll = true;
  showtick = 0.0f;
  setPosition(mouseposition_x, mouseposition_y);
  showSwitcher();
}

void DotController::setPosition(float mouseposition_x, float mouseposition_y) {
  vt::RectTransform* rect = gameObject().getComponent<vt::RectTransform>();
  if (!rect) return;
  float k = vt::Canvas::screenScale();
  // Guards the division below. With a scale of 2, pixel (300, 500) becomes (150, 250) in canvas
  // units.
  if (k <= 0.0f) return;
  rect->anchoredPosition = {mouseposition_x / k, mouseposition_y / k};
}

void DotController::showSwitcher() {
  if (vt::Image* image = gameObject().getComponent<vt::Image>()) image->setEnabled(showcontroll);
}

// Brings the image in line with the flag, which starts as false, so the dot is hidden at first.
void DotController::start() { showSwitcher(); }

void DotController::update() {
  if (!showcontroll) return;
  showtick += vt::Engine::current().time().deltaTime;
  if (showtick < showseconds) return;
  showcontroll = false;
  showSwitcher();
}
