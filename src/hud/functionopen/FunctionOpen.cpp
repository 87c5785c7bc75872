/*
 * Shows a list of pictures one at a time over a dimmed screen and reports through m_onStart when
 * the viewer is done. newFunction builds the overlay, timer and listeners on its first call, so
 * the window must already have a parent for the overlay to be placed. One timer serves both ends
 * of the window's life, and m_arriving tells onTick which: the first tick reveals the window, and
 * a tick after leave calls the owner back. The owner is expected to call clear, which also runs on
 * destruction.
 */
#include "hud/functionopen/FunctionOpen.h"

#include "core/Structure.h"
#include "core/mvc/window/View.h"
#include "platform/core/Timer.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "ui/Image.h"

namespace hud {

namespace {

constexpr std::int64_t kTickMs = 20;
constexpr double kOverlayAlpha = 0.5;

void detach(const platform::DisplayObjectPtr& object) {
  if (!object) return;
  if (const auto parent = object->parent()) parent->removeChild(object);
}

}  // namespace

FunctionOpen::FunctionOpen() { setSpriteInstance("FunctionOpen", ASSET); }

FunctionOpen::~FunctionOpen() { clear(); }

void FunctionOpen::configBaseUI() {
  TitleWindow::configBaseUI();
  m_map = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChild("_Map"));
}

void FunctionOpen::newFunction(const std::vector<Picture>& pictures) {
  if (!m_overlay) {
    if (const auto create = getChild("_Create")) {
      m_listeners.listen(*create, platform::MouseEvent::CLICK,
                         [this](platform::Event&) { onCreate(); });
    }
    m_timer = std::make_unique<platform::Timer>(core::View::getInstance().stage()->loop(), kTickMs);
    m_listeners.listen(*m_timer, platform::Timer::TIMER, [this](platform::Event&) { onTick(); });
    m_overlay = std::make_shared<platform::Sprite>();
    m_overlay->graphics().beginFill(0x000000);
    m_overlay->graphics().drawRect(0, 0, core::Structure::maxStageWidth,
                                   core::Structure::maxStageHeight);
    m_overlay->graphics().endFill();
    // Inserted at the window's own index, the overlay lies directly beneath it and above whatever
    // was below.
    if (const auto parent = _spriteInstance->parent()) {
      parent->addChildAt(m_overlay, parent->getChildIndex(_spriteInstance));
    }
    setAlpha(0);
    m_overlay->setAlpha(0);
    m_arriving = true;
    m_timer->start();
  }
  m_pages = pictures;
  if (m_pages.empty()) {
    // The copy keeps the callback alive if this object is destroyed during the call; no member may
    // be touched after it.
    const auto start = m_onStart;  // the view may drop this layout in the call
    if (start) start();
    return;
  }
  m_index = 0;
  showPage(0);
}

void FunctionOpen::addFunction(const std::vector<Picture>& pictures) {
  m_pages.insert(m_pages.end(), pictures.begin(), pictures.end());
}

void FunctionOpen::showPage(int index) {
  if (m_map) m_map->addChild(m_pages[static_cast<std::size_t>(index)]);
}

// The last page is worked out at each click, so pages added meanwhile are included. With three
// pages, two clicks reach index 2 and the third leaves, as 2 + 1 > 2.
void FunctionOpen::onCreate() {
  const int last = static_cast<int>(m_pages.size()) - 1;
  if (m_index + 1 > last) {
    leave();
    return;
  }
  auto& previous = m_pages[static_cast<std::size_t>(m_index)];
  detach(previous);
  // The slot is emptied but kept, so m_index still fits the list and clear skips the page.
  previous.reset();
  showPage(++m_index);
}

void FunctionOpen::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  leave();
}

// The callback comes from the next tick rather than from inside the click or close handler.
void FunctionOpen::leave() {
  m_arriving = false;
  if (m_timer) m_timer->start();
}

void FunctionOpen::onTick() {
  if (m_arriving) {
    setAlpha(1);
    m_overlay->setAlpha(kOverlayAlpha);
    m_timer->stop();
    return;
  }
  const auto start = m_onStart;  // the view may drop this layout in the call
  if (start) start();
}

// May run twice, as the destructor repeats it: the second pass finds everything empty. The page on
// view is only detached, while later ones, never put on the stage, are destroyed.
void FunctionOpen::clear() {
  detach(m_overlay);
  m_overlay.reset();
  m_listeners.clear();
  m_timer.reset();
  for (std::size_t i = 0; i < m_pages.size(); ++i) {
    auto& page = m_pages[i];
    if (!page) continue;
    if (static_cast<int>(i) == m_index) {
      detach(page);
    } else if (static_cast<int>(i) > m_index) {
      page->destroy();
    }
  }
  m_pages.clear();
}

}  // namespace hud
