/*
 * Drives the frame of a two-tab window: it picks the tab, marks its button and swaps the layout
 * shown in a layer of its own. The tabs' contents come from outside: setState reports the chosen
 * tab through a callback, and the owner answers with setContent. clear drops the listeners and
 * callbacks before it takes the display objects apart.
 */
#include "crafting/petstone/PetStone.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "ui/SymbolParts.h"

namespace crafting {

namespace {

constexpr const char* kTabNames[] = {"_BtnMosaic", "_BtnMix"};

}  // namespace

PetStone::PetStone() { setSpriteInstance("Win", "PetStone"); }

PetStone::~PetStone() { m_listeners.clear(); }

void PetStone::configBaseUI() {
  TitleWindow::configBaseUI();
  for (const int state : {STATE_MOSAIC, STATE_MIX}) {
    const auto tab = ui::requirePart<platform::MovieClip>(*this, kTabNames[state]);
    tab->gotoAndStop(1);
    tab->setButtonMode(true);
    m_listeners.listen(*tab, platform::MouseEvent::CLICK,
                       [this, state](platform::Event&) { setState(state); });
    m_tabs[static_cast<std::size_t>(state)] = tab;
  }
  m_layer = std::make_shared<platform::Sprite>();
  _spriteInstance->addChild(m_layer);
  setState(STATE_MOSAIC);
}

void PetStone::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // The callback is run from a copy, because closing may reach clear, which empties m_onClose
  // while it runs.
  if (const auto callback = m_onClose) callback();
}

void PetStone::setState(int state) {
  m_state = state;
  for (std::size_t i = 0; i < m_tabs.size(); ++i) {
    // State 1 puts tab 0 on frame 1 and tab 1 on frame 2.
    if (m_tabs[i]) m_tabs[i]->gotoAndStop(static_cast<int>(i) == state ? 2 : 1);
  }
  if (const auto callback = m_onStateChange) callback(state);
}

void PetStone::setContent(const platform::DisplayObjectPtr& layout) {
  if (!m_layer) return;
  m_layer->removeChildren();
  if (layout) m_layer->addChild(layout);
}

void PetStone::clear() {
  m_listeners.clear();
  m_onClose = nullptr;
  m_onStateChange = nullptr;
  if (const auto frame = getChild("_Win"); frame && frame->parent()) {
    frame->parent()->removeChild(frame);
  }
  if (m_layer) m_layer->removeChildren();
  m_tip = nullptr;
  baseClear();
}

}  // namespace crafting
