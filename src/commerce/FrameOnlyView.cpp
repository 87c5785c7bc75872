/*
 * Shows the frame at once when its movie is already loaded, otherwise after loading it. The frame
 * is built at the first opening, and its close control comes back to close() through the callback
 * given to Frame.
 */
#include "commerce/FrameOnlyView.h"

#include <functional>

#include "core/mvc/IContent.h"
#include "core/mvc/TitleWindow.h"
#include "core/mvc/View.h"
#include "core/structure/PopUp.h"

namespace commerce {

class FrameOnlyView::Frame : public core::TitleWindow, public core::IContent {
 public:
  Frame(const std::string& symbol, const std::string& asset, std::function<void()> onClose)
      : m_onClose(std::move(onClose)) {
    setSpriteInstance(symbol, asset);
  }

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }

 protected:
  void onCloseHandler(platform::Event& event) override {
    TitleWindow::onCloseHandler(event);
    // Called through a copy, so the callable outlives the call even if closing changes or releases
    // the frame.
    if (const auto callback = m_onClose) callback();
  }

 private:
  std::function<void()> m_onClose;
};

void FrameOnlyView::show() {
  if (inStage()) return;
  if (_view->hasResource(m_asset)) {
    open();
  } else {
    loadAssets(m_asset, [this] { open(); });
  }
}

void FrameOnlyView::open() {
  if (!m_frame) m_frame = std::make_shared<Frame>(m_symbol, m_asset, [this] { close(); });
  // Asked again because two show() calls during one load can both end here.
  if (!inStage()) _popupLayer->addView(self(), m_frame->content());
}

void FrameOnlyView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
}

}  // namespace commerce
