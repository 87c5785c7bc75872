#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/declarations.h"
#include "platform/display/declarations.h"
#include "platform/display/Rectangle.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlInput.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Cursor;

namespace platform {

class Clipboard;

// Shows the stage. On each frame pulse of the loop (after the stage's own pulse) it polls
// SDL, redraws the stage when something changed and presents the frame.
//
// Desktop: a resizable SDL window; the stage's size follows the window's (the stage sends
// RESIZE) and SDL's input reaches the stage through its input router. Closing the window
// sends a cancelable CLOSE from this object, then quits the loop unless it was prevented.
// Headless: no SDL at all; frames are drawn into an image surface and written to PNG on
// demand. An SDL failure when opening goes out as an ErrorEvent ERROR, and the window stays
// headless.
class Window : public EventDispatcher {
 public:
  enum class Mode { Headless, Desktop };
  struct Options {
    Mode mode = Mode::Headless;
    std::string title = "vorn";
  };

  Window(Loop& loop, Stage& stage, Options options);
  ~Window() override;

  // Starts the desktop window when asked for one; returns false when headless.
  bool open();
  Mode mode() const { return m_window ? Mode::Desktop : Mode::Headless; }

  // One frame: SDL events, redraw when needed, present. The frame pulse calls it.
  void frame();
  // Renders the current frame (when needed) and writes it as a PNG file; a failure goes out
  // as an ErrorEvent IO_ERROR and returns false.
  bool saveScreenshot(const std::string& path);

  Renderer& renderer() { return m_renderer; }
  // The desktop's clipboard while a window is open, an in-memory one otherwise.
  Clipboard& clipboard();
  SdlInput& input() { return m_input; }
  void setCursorVisible(bool visible);
  // One SDL event as the frame's poll delivers it (tests inject them in headless mode),
  // inside the fault guard: a failing input listener keeps the frame from nothing.
  void handleEvent(const SDL_Event& event);

 private:
  void handle(const SDL_Event& event);
  void present();
  void close();

  Loop& m_loop;
  Stage& m_stage;
  Options m_options;
  Renderer m_renderer;
  SdlInput m_input;
  ListenerId m_frameListener = 0;
  std::unique_ptr<Clipboard> m_memoryClipboard;
  std::unique_ptr<Clipboard> m_sdlClipboard;
  SDL_Window* m_window = nullptr;
  SDL_Cursor* m_handCursor = nullptr;
  // The window's framebuffer as last filled, and its size then.
  SDL_Surface* m_shownSurface = nullptr;
  int m_shownWidth = 0;
  int m_shownHeight = 0;
  // What the frames drawn since the framebuffer was last filled changed.
  Rectangle m_unshown;
  bool m_showingHand = false;
};

}  // namespace platform
