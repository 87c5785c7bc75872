/*
 * Opens a window made of its frame alone. show goes straight to open when no movie is needed or it
 * is already loaded, and otherwise loads it first; open builds the content once and hands it to
 * the window layer. The frame's close event leads back to close.
 */
#include "core/mvc/window/PlaceholderView.h"

#include <functional>

#include "core/mvc/window/IContent.h"
#include "core/mvc/window/TitleWindow.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "platform/display/Sprite.h"

namespace core {

class PlaceholderView::Frame : public TitleWindow, public IContent {
 public:
  Frame(const std::string& symbol, const std::string& asset, std::function<void()> onClose)
      : m_onClose(std::move(onClose)) {
    // m_onClose is already set at this point, and virtual calls made from this constructor reach
    // Frame's own overrides.
    setSpriteInstance(symbol, asset);
  }

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }

 protected:
  void onCloseHandler(platform::Event& event) override {
    TitleWindow::onCloseHandler(event);
    // A copy is called, so the function object stays alive even if closing the window releases
    // this frame.
    if (const auto callback = m_onClose) callback();
  }

 private:
  std::function<void()> m_onClose;
};

void PlaceholderView::show() {
  if (inStage()) return;
  if (m_asset.empty() || _view->hasResource(m_asset)) {
    open();
  } else {
    loadAssets(m_asset, [this] { open(); });
  }
}

void PlaceholderView::open() {
  if (!m_content) {
    if (m_asset.empty()) {
      m_content = std::make_shared<platform::Sprite>();
    } else {
      m_frame = std::make_shared<Frame>(m_symbol, m_asset, [this] { close(); });
      m_content = m_frame->content();
    }
  }
  // Asked again because the window may have been opened while its movie was loading.
  if (!inStage()) _popupLayer->addView(self(), m_content);
}

void PlaceholderView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
}

}  // namespace core
