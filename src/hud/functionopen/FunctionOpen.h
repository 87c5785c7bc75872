#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/mvc/window/IContent.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace platform {
class Timer;
}
namespace ui {
class Image;
}

namespace hud {

// The unlock announcement's window over the symbol `FunctionOpen` of the movie "FunctionOpen":
// a dimmed screen and one picture per page in `_Map`; the start button `_Create` pages on, and
// after the last page (or a close from inside) the window leaves and calls onStart.
class FunctionOpen : public core::TitleWindow, public core::IContent {
 public:
  static constexpr const char* ASSET = "FunctionOpen";
  using Picture = std::shared_ptr<ui::Image>;

  FunctionOpen();
  ~FunctionOpen() override;

  void onStart(std::function<void()> callback) { m_onStart = std::move(callback); }
  // Shows the pictures page by page from the first; an empty list calls onStart at once.
  void newFunction(const std::vector<Picture>& pictures);
  // Adds pages after the last for pictures that arrive while the window is open.
  void addFunction(const std::vector<Picture>& pictures);
  // Takes the overlay off, stops the timer and destroys the pages not shown yet.
  void clear();

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  int currentPage() const { return m_index; }
  int pageCount() const { return static_cast<int>(m_pages.size()); }
  const platform::SpritePtr& overlay() const { return m_overlay; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void onCreate();
  void onTick();
  void leave();
  void showPage(int index);

  std::function<void()> m_onStart;
  platform::DisplayObjectContainerPtr m_map;
  std::vector<Picture> m_pages;
  int m_index = 0;
  bool m_arriving = false;
  std::unique_ptr<platform::Timer> m_timer;
  platform::SpritePtr m_overlay;
  platform::ListenerScope m_listeners;
};

}  // namespace hud
