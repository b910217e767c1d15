/*
 * Pushes hand-made events into the input service, runs engine frames and checks what the query
 * methods report after each one. A push only queues the event and the next frame applies it, so
 * the order is push, frame, query. Presses and releases read true for a single frame, while held
 * state and positions last until a later event changes them. Several tests push a down and its up
 * together to see them spread over two frames.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace {
using Type = vt::InputEvent::Type;

struct InputScene {
  vt::Engine engine;
  // This refers into the engine above, and members are initialised in declaration order, so the
  // engine must stay declared first.
  vt::Input& input = engine.service<vt::Input>();
  // The defaults suit events without a position, such as quit. Wheel and key events need further
  // fields, so the tests build those by hand.
  void push(Type type, vt::Vec2 at = {}, int64_t finger = 0) {
    input.push(vt::InputEvent(type, at, finger));
  }
  void frame() { engine.frame(1.0 / 60.0); }
};

TEST(InputTest, PointerIsPressedHeldAndReleasedOneFrameEach) {
  InputScene s;
  s.push(Type::PointerDown, {10, 20});
  s.frame();
  EXPECT_TRUE(s.input.pointerPressed());
  EXPECT_TRUE(s.input.pointerHeld());
  EXPECT_FALSE(s.input.pointerReleased());
  EXPECT_EQ(s.input.pointerPosition(), (vt::Vec2{10, 20}));
  s.push(Type::PointerMove, {30, 40});
  s.frame();
  EXPECT_FALSE(s.input.pointerPressed());
  EXPECT_TRUE(s.input.pointerHeld());
  EXPECT_EQ(s.input.pointerPosition(), (vt::Vec2{30, 40}));
  s.push(Type::PointerUp, {31, 41});
  s.frame();
  EXPECT_TRUE(s.input.pointerReleased());
  EXPECT_FALSE(s.input.pointerHeld());
  // A frame with no new events is enough to clear the release.
  s.frame();
  EXPECT_FALSE(s.input.pointerReleased());
}

TEST(InputTest, APressAndReleaseInOneFrameAreSpreadOverTwo) {
  InputScene s;
  // The four positions differ, so the final check can tell that the last event was applied and not
  // dropped.
  s.push(Type::PointerDown, {5, 5});
  s.push(Type::PointerUp, {6, 6});
  s.push(Type::PointerDown, {7, 7});
  s.push(Type::PointerUp, {8, 8});
  bool pressed[4];
  bool released[4];
  for (int i = 0; i < 4; ++i) {
    s.frame();
    pressed[i] = s.input.pointerPressed();
    released[i] = s.input.pointerReleased();
  }
  EXPECT_TRUE(pressed[0] && !released[0]);
  EXPECT_TRUE(!pressed[1] && released[1]);
  EXPECT_TRUE(pressed[2] && !released[2]);
  EXPECT_TRUE(!pressed[3] && released[3]);
  EXPECT_EQ(s.input.pointerPosition(), (vt::Vec2{8, 8}));
}

TEST(InputTest, RightDragHoldsTwoTouchesFromWhereItBegan) {
  InputScene s;
  s.push(Type::SecondaryDown, {100, 200});
  s.frame();
  ASSERT_EQ(s.input.touchCount(), 2);
  EXPECT_FALSE(s.input.pointerHeld()) << "the right button is not the primary pointer";
  s.push(Type::SecondaryMove, {180, 260});
  s.frame();
  // The first touch stays where the drag began and only the second follows the mouse, so the drag
  // reads like a two-finger gesture with one finger fixed.
  EXPECT_EQ(s.input.touchPosition(0), (vt::Vec2{100, 200}));
  EXPECT_EQ(s.input.touchPosition(1), (vt::Vec2{180, 260}));
  s.push(Type::SecondaryUp, {180, 260});
  s.frame();
  EXPECT_EQ(s.input.touchCount(), 0);
}

TEST(InputTest, FingersAreTouchesAndTheFirstOneIsThePointer) {
  InputScene s;
  s.push(Type::FingerDown, {50, 60}, 11);
  s.frame();
  EXPECT_EQ(s.input.touchCount(), 1);
  EXPECT_TRUE(s.input.pointerPressed());
  s.push(Type::FingerDown, {300, 400}, 12);
  // This move belongs to the earlier finger although another landed just before it; the finger id
  // decides which touch changes, not the order of arrival.
  s.push(Type::FingerMove, {55, 65}, 11);
  s.frame();
  ASSERT_EQ(s.input.touchCount(), 2);
  EXPECT_EQ(s.input.touchPosition(0), (vt::Vec2{55, 65}));
  EXPECT_EQ(s.input.touchPosition(1), (vt::Vec2{300, 400}));
  EXPECT_EQ(s.input.pointerPosition(), (vt::Vec2{55, 65}));
  // The second finger moving does not move the pointer; the first lifting releases it.
  s.push(Type::FingerMove, {310, 410}, 12);
  s.push(Type::FingerUp, {55, 65}, 11);
  s.frame();
  EXPECT_TRUE(s.input.pointerReleased());
  EXPECT_EQ(s.input.pointerPosition(), (vt::Vec2{55, 65}));
  // Touches close up when one ends: finger 12 was at index 1 and is now at index 0, so an index
  // does not identify a finger across frames.
  ASSERT_EQ(s.input.touchCount(), 1);
  EXPECT_EQ(s.input.touchPosition(0), (vt::Vec2{310, 410}));
  // A tap that lifts within the frame it lands is still seen down for one frame.
  s.push(Type::FingerDown, {1, 2}, 13);
  s.push(Type::FingerUp, {1, 2}, 13);
  s.frame();
  // Finger 12 is still down, so the tap makes two touches. Its lift waits for the next frame,
  // which brings the count back to one.
  EXPECT_EQ(s.input.touchCount(), 2);
  s.frame();
  EXPECT_EQ(s.input.touchCount(), 1);
}

TEST(InputTest, WheelAndKeysLastOneFrame) {
  InputScene s;
  vt::InputEvent wheel(Type::Wheel);
  wheel.amount = 1.5f;
  s.input.push(wheel);
  // Wheel amounts within one frame add up: 1.5 + 1.5 = 3.
  s.input.push(wheel);
  vt::InputEvent key(Type::KeyDown);
  key.key = vt::Key::Escape;
  s.input.push(key);
  s.frame();
  EXPECT_FLOAT_EQ(s.input.zoomSteps(), 3.0f);
  EXPECT_TRUE(s.input.keyPressed(vt::Key::Escape));
  EXPECT_FALSE(s.input.keyPressed(vt::Key::F12));
  s.frame();
  EXPECT_FLOAT_EQ(s.input.zoomSteps(), 0.0f);
  EXPECT_FALSE(s.input.keyPressed(vt::Key::Escape));
  EXPECT_FALSE(s.input.quitRequested());
  s.push(Type::Quit);
  s.frame();
  EXPECT_TRUE(s.input.quitRequested());
}

TEST(InputTest, AKeyIsHeldFromItsPressToItsRelease) {
  InputScene s;
  vt::InputEvent down(Type::KeyDown);
  down.key = vt::Key::W;
  vt::InputEvent up(Type::KeyUp);
  up.key = vt::Key::W;
  s.input.push(down);
  s.input.push(up);
  s.frame();
  // Pressed and released at once: held for one frame, then up.
  EXPECT_TRUE(s.input.keyPressed(vt::Key::W));
  EXPECT_TRUE(s.input.keyHeld(vt::Key::W));
  s.frame();
  EXPECT_FALSE(s.input.keyHeld(vt::Key::W));
  s.input.push(down);
  s.frame();
  // The second frame has no new event: it ends the pressed state but leaves the key held.
  s.frame();
  EXPECT_FALSE(s.input.keyPressed(vt::Key::W));
  EXPECT_TRUE(s.input.keyHeld(vt::Key::W));
  s.input.push(up);
  s.frame();
  EXPECT_FALSE(s.input.keyHeld(vt::Key::W));
}

}  // namespace
