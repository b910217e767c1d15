#include "platform/backend/WindowBackend.h"

#include <SDL.h>

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/backend/SdlAudioDevice.h"
#include "platform/backend/SdlDrawDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"

namespace vt {
namespace {
// The most of the display's usable area a fitted window takes.
constexpr double kDisplayShare = 0.92;

// Keys outside this set give nullopt, and translate drops them. Two SDL keys may share one engine
// key, such as Android's back button with Escape.
std::optional<Key> keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_w:
      return Key::W;
    case SDLK_a:
      return Key::A;
    case SDLK_s:
      return Key::S;
    case SDLK_d:
      return Key::D;
    default:
      break;
  }
  // SDL numbers F1 to F12 consecutively, so F5 becomes Key::F1 + 4; Key must list its function
  // keys in the same unbroken order.
  if (code >= SDLK_F1 && code <= SDLK_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  }
  return std::nullopt;
}

}  // namespace

WindowBackend::WindowBackend() = default;

// Goes from user to used: the engine lets go of the devices, the draw device frees its textures
// while the renderer exists, and the renderer goes before its window. The null checks also cover
// an open that stopped halfway.
WindowBackend::~WindowBackend() {
  detach();
  audio_.reset();
  device_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool WindowBackend::open(const std::string& title, int width, int height, bool fitDisplay,
                         std::string& error) {
  // Fingers are read as fingers; no mouse events made up from them, nor the other way round.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  SDL_Rect usable{};
  if (fitDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // Leave room for the window's frame.
    double scale = std::min({1.0, kDisplayShare * usable.w / width, kDisplayShare * usable.h / height});
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
  }
  // Made for OpenGL from the start: SDL's GL renderers would otherwise make the window again,
  // and the hide that comes with that would read as the player leaving the game. Without GL the
  // plain window takes the software renderer.
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags | SDL_WINDOW_OPENGL);
  if (!window_) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width, height, flags);
  }
  if (!window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
    return false;
  }
  device_ = std::make_unique<SdlDrawDevice>(renderer_, true);
  return true;
}

std::string WindowBackend::rendererName() const {
  SDL_RendererInfo info{};
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
  return info.name ? info.name : "unknown";
}

void WindowBackend::attach(Engine& engine) {
  engine_ = &engine;
  if (device_) engine.service<Renderer>().setDevice(device_.get());
  AudioSystem& audio = engine.service<AudioSystem>();
  audio_ = std::make_unique<SdlAudioDevice>(audio.mixer());
  std::string error;
  if (audio_->open(error)) {
    audio.setDevice(audio_.get());
  } else {
    logLine("audio", "no audio device (" + error + "); the game runs silent");
    audio_.reset();
  }
}

void WindowBackend::detach() {
  // The engine may have gone first or been replaced, and then engine_ must not be followed. exists
  // is asked before current, which asserts that an engine runs.
  if (!engine_ || !Engine::exists() || &Engine::current() != engine_) return;
  // A device is withdrawn only if it is still the one from here; one set by other code since then
  // stays.
  if (Renderer* r = engine_->findService<Renderer>(); r && r->device() == device_.get()) {
    r->setDevice(nullptr);
  }
  if (AudioSystem* a = engine_->findService<AudioSystem>();
      a && audio_ && a->device() == audio_.get()) {
    a->setDevice(nullptr);
  }
  engine_ = nullptr;
}

// SDL reports mouse positions in window units from the top left. In a 400 x 800 window with 800 x
// 1600 pixels, the point (100, 50) becomes x = 100 * 2 = 200 and y = 1600 - 50 * 2 = 1500.
void WindowBackend::toPixels(float x, float y, float& outX, float& outY) const {
  int windowWidth = 1;
  int windowHeight = 1;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  int pixelWidth = device_ ? device_->width() : windowWidth;
  int pixelHeight = device_ ? device_->height() : windowHeight;
  float sx = windowWidth > 0 ? static_cast<float>(pixelWidth) / windowWidth : 1.0f;
  float sy = windowHeight > 0 ? static_cast<float>(pixelHeight) / windowHeight : 1.0f;
  outX = x * sx;
  outY = static_cast<float>(pixelHeight) - y * sy;
}

void WindowBackend::translate(const SDL_Event& event, Input& input) {
  using Type = InputEvent::Type;
  InputEvent out;
  switch (event.type) {
    case SDL_QUIT:
      input.push(InputEvent(Type::Quit));
      return;
    // A phone's app leaving the screen. On Android SDL holds the loop inside the pause, so
    // these are read when the app comes back: the battle is then found behind its panel.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      input.push(InputEvent(Type::FocusLost));
      return;
    case SDL_APP_LOWMEMORY:
      if (!lowMemoryTold_) {
        logError("memory", "the system is low on memory");
        lowMemoryTold_ = true;
      }
      return;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          input.push(InputEvent(Type::FocusLost));
          break;
        default:
          break;
      }
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (event.button.button == SDL_BUTTON_LEFT) {
        out.type = down ? Type::PointerDown : Type::PointerUp;
      } else if (event.button.button == SDL_BUTTON_RIGHT) {
        out.type = down ? Type::SecondaryDown : Type::SecondaryUp;
      } else {
        return;
      }
      toPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y),
               out.position.x, out.position.y);
      input.push(out);
      return;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      toPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y),
               out.position.x, out.position.y);
      out.type = Type::PointerMove;
      input.push(out);
      if (event.motion.state & SDL_BUTTON_RMASK) {
        out.type = Type::SecondaryMove;
        input.push(out);
      }
      return;
    }
    case SDL_MOUSEWHEEL: {
      float steps = event.wheel.preciseY;
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      out.type = Type::Wheel;
      out.amount = steps;
      input.push(out);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int w = device_ ? device_->width() : 1;
      int h = device_ ? device_->height() : 1;
      out.type = event.type == SDL_FINGERDOWN ? Type::FingerDown
                 : event.type == SDL_FINGERUP ? Type::FingerUp
                                              : Type::FingerMove;
      out.finger = static_cast<int64_t>(event.tfinger.fingerId);
      out.position = {event.tfinger.x * w, (1.0f - event.tfinger.y) * h};
      input.push(out);
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) return;
      std::optional<Key> key = keyOf(event.key.keysym.sym);
      if (!key) return;
      out.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp;
      out.key = *key;
      input.push(out);
      return;
    }
    default:
      return;
  }
}

void WindowBackend::pumpEvents(Input& input) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) translate(event, input);
}

}  // namespace vt
