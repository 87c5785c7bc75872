/*
 * Drives one frame at a time: pending SDL events are handled first, then the stage is rendered,
 * then the changed pixels are copied to the window. m_unshown gathers drawn areas that have not
 * reached the framebuffer, so frame() and saveScreenshot() can both render without losing track of
 * a change. A null m_window means headless: polling and presenting are skipped while rendering
 * goes on.
 */
#include "platform/render/Window.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cairo.h>

#include "platform/core/ErrorEvent.h"
#include "platform/core/FaultGuard.h"
#include "platform/core/Loop.h"
#include "platform/display/InputRouter.h"
#include "platform/display/Stage.h"
#include "platform/render/PngFile.h"
#include "platform/render/SdlClipboard.h"

namespace platform {

namespace {

// Below every ordinary listener, so the frame is drawn after the stage's pulse changed it.
constexpr int kFramePriority = -1000000;

}  // namespace

Window::Window(Loop& loop, Stage& stage, Options options)
    : m_loop(loop),
      m_stage(stage),
      m_options(std::move(options)),
      m_input(stage),
      m_memoryClipboard(std::make_unique<Clipboard>()) {
  m_input.setWindowSize(stage.stageWidth(), stage.stageHeight());
  m_frameListener = loop.frameEvents().addEventListener(
      Event::ENTER_FRAME, [this](Event&) { frame(); }, false, kFramePriority);
}

Window::~Window() {
  // The listener captures a bare this, so it is removed before anything is torn down.
  m_loop.frameEvents().removeEventListener(m_frameListener);
  close();
}

bool Window::open() {
  if (m_options.mode != Mode::Desktop) return false;
  if (m_window) return true;
  auto fail = [this] {
    const std::string reason = SDL_GetError();
    close();
    dispatchEvent(ErrorEvent(ErrorEvent::ERROR, "cannot open the window: " + reason));
    return false;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    ErrorEvent error(ErrorEvent::ERROR, std::string("cannot open the window: ") + SDL_GetError());
    dispatchEvent(error);
    return false;
  }
  m_window =
      SDL_CreateWindow(m_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       m_stage.stageWidth(), m_stage.stageHeight(), SDL_WINDOW_RESIZABLE);
  if (!m_window) return fail();
  // cairo draws the frame; SDL only copies the pixels that changed onto the window's own
  // framebuffer. An accelerated framebuffer would load an OpenGL driver, and with a software
  // rasteriser (llvmpipe) that alone holds some 90 MB.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  m_sdlClipboard = std::make_unique<SdlClipboard>();
  m_handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  int w = 0;
  int h = 0;
  // The desktop may grant another size than the one asked for, so the real one is read back for
  // both input and stage.
  SDL_GetWindowSize(m_window, &w, &h);
  m_input.setWindowSize(w, h);
  m_stage.setStageSize(w, h);
  SDL_StartTextInput();
  return true;
}

void Window::close() {
  // The cursor is freed while SDL's video subsystem is still up.
  if (m_handCursor) SDL_FreeCursor(m_handCursor);
  if (m_window) {
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  m_handCursor = nullptr;
  m_showingHand = false;
  // Forgotten so that a later window's framebuffer counts as fresh even if it has the same
  // address.
  m_shownSurface = nullptr;
  m_window = nullptr;
  m_sdlClipboard.reset();
}

// The desktop clipboard object is destroyed by close(), so ask again rather than keep the
// reference. Text is not carried over between the two.
Clipboard& Window::clipboard() { return m_sdlClipboard ? *m_sdlClipboard : *m_memoryClipboard; }

void Window::setCursorVisible(bool visible) {
  // Without a window the request is dropped, not remembered for a later open().
  if (m_window) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::frame() {
  if (m_window) {
    SDL_Event event;
    while (m_window && SDL_PollEvent(&event)) handleEvent(event);
  }
  const bool drew = m_renderer.render(m_stage);
  if (drew) m_unshown = m_unshown.unionWith(m_renderer.lastDrawnArea());
  if (!m_window) return;
  const bool hand = m_stage.input().handCursor();
  // SDL is called only when the shape changes; if the hand cursor could not be created, the
  // default stays.
  if (hand != m_showingHand && m_handCursor) {
    m_showingHand = hand;
    SDL_SetCursor(hand ? m_handCursor : SDL_GetDefaultCursor());
  }
  if (drew) present();
}

void Window::handleEvent(const SDL_Event& event) {
  FaultGuard::run("input", [this, &event] { handle(event); });
}

void Window::handle(const SDL_Event& event) {
  if (m_input.handle(event)) return;
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    m_input.setWindowSize(event.window.data1, event.window.data2);
    m_stage.setStageSize(event.window.data1, event.window.data2);
  } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
    // Exposure changes nothing on the stage, yet present() runs only after a render that drew, so
    // the renderer must be told.
    m_renderer.invalidate();
  } else if (event.type == SDL_QUIT) {
    Event closing(Event::CLOSE, false, true);
    // dispatchEvent returns false when a listener prevented the close, and the loop then runs on.
    if (dispatchEvent(closing)) m_loop.quit(0);
  }
}

void Window::present() {
  cairo_surface_t* surface = m_renderer.surface();
  SDL_Surface* shown = surface ? SDL_GetWindowSurface(m_window) : nullptr;
  // Leaving here keeps m_unshown, so the area is still due at the next present.
  if (!shown) return;
  const int w = std::min(cairo_image_surface_get_width(surface), shown->w);
  const int h = std::min(cairo_image_surface_get_height(surface), shown->h);
  // A framebuffer made anew (the first, or after a resize) holds nothing of the frame yet.
  const bool fresh = shown != m_shownSurface || shown->w != m_shownWidth || shown->h != m_shownHeight;
  m_shownSurface = shown;
  m_shownWidth = shown->w;
  m_shownHeight = shown->h;
  // A fresh framebuffer takes the whole frame, a known one just the changes. Both are cut to the
  // overlap of the two surfaces, so that no copy runs past either: an 800x480 framebuffer and a
  // 640x480 frame give at most 640x480.
  const Rectangle part = (fresh ? Rectangle{0, 0, double(shown->w), double(shown->h)} : m_unshown)
                             .intersection({0, 0, double(w), double(h)});
  m_unshown = {};
  if (part.isEmpty()) return;
  const SDL_Rect rect{int(part.x), int(part.y), int(part.width), int(part.height)};
  const int stride = cairo_image_surface_get_stride(surface);
  // cairo's ARGB32 takes 4 bytes a pixel: with a stride of 3200, x 10 and y 2 start at byte 6440.
  const std::uint8_t* from = cairo_image_surface_get_data(surface) + rect.y * stride + rect.x * 4;
  if (SDL_MUSTLOCK(shown)) SDL_LockSurface(shown);
  const SDL_PixelFormat& format = *shown->format;
  auto* to = static_cast<std::uint8_t*>(shown->pixels) + rect.y * shown->pitch +
             rect.x * format.BytesPerPixel;
  if (format.BytesPerPixel == 4 && format.Rmask == 0xFF0000 && format.Gmask == 0xFF00 &&
      format.Bmask == 0xFF) {
    // The framebuffer lays out its pixels as cairo does (its alpha byte unused or the same).
    for (int row = 0; row < rect.h; ++row) {
      // Rows are copied one by one because stride and pitch may differ.
      std::memcpy(to + row * shown->pitch, from + row * stride, std::size_t(rect.w) * 4);
    }
  } else {
    // ARGB8888 is SDL's name for cairo's native-endian 0xAARRGGBB.
    SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_ARGB8888, from, stride, format.format, to,
                      shown->pitch);
  }
  if (SDL_MUSTLOCK(shown)) SDL_UnlockSurface(shown);
  SDL_UpdateWindowSurfaceRects(m_window, &rect, 1);
}

bool Window::saveScreenshot(const std::string& path) {
  // This draw is not presented here, so its area is noted for the next present().
  if (m_renderer.render(m_stage)) m_unshown = m_unshown.unionWith(m_renderer.lastDrawnArea());
  const std::string error = writePng(m_renderer.surface(), path);
  if (error.empty()) return true;
  ErrorEvent event(ErrorEvent::IO_ERROR, "cannot write " + path + ": " + error);
  dispatchEvent(event);
  return false;
}

}  // namespace platform
