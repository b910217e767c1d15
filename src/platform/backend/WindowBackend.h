#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace vt {

class Engine;
class Input;
class SdlAudioDevice;
class SdlDrawDevice;

/// The desktop and phone backend: one SDL window (portrait, resizable, high-DPI aware) with
/// its renderer, the SDL audio device, and SDL's mouse, finger and key events turned into the
/// engine's input events.
class WindowBackend {
 public:
  WindowBackend();
  ~WindowBackend();
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  /// Opens the window, `width` x `height` window units, and its renderer; with `fitDisplay`
  /// the size shrinks, keeping its proportions, until it fits the display's usable area.
  /// False with `error`.
  bool open(const std::string& title, int width, int height, bool fitDisplay, std::string& error);
  /// Hands the draw device and the audio device to `engine`'s services. No sound card gives
  /// one log line and silence.
  void attach(Engine& engine);
  void detach();
  /// Moves the waiting SDL events into `input`.
  void pumpEvents(Input& input);
  /// The SDL renderer's name ("opengl", "software", ...).
  std::string rendererName() const;

 private:
  void translate(const SDL_Event& event, Input& input);
  // Window units to output pixels, origin bottom-left.
  void toPixels(float x, float y, float& outX, float& outY) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlDrawDevice> device_;
  std::unique_ptr<SdlAudioDevice> audio_;
  Engine* engine_ = nullptr;
  bool videoStarted_ = false;
  // The system's low-memory warning is logged once a run.
  bool lowMemoryTold_ = false;
};

}  // namespace vt
