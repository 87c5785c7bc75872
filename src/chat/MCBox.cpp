/*
 * Runs one menu row: the background takes the pointer, lights up and turns a tap into a callback
 * with the row's record and id. The chosen flag, set by a tap, blocks further taps and keeps the
 * row lit until setIsPitch(false).
 */
#include "chat/MCBox.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace chat {

namespace {

constexpr int kNormal = 1;
constexpr int kLit = 2;

}  // namespace

MCBox::MCBox() { setSpriteInstance("MCBox", "Chat"); }

MCBox::~MCBox() { m_listeners.clear(); }

void MCBox::configBaseUI() {
  m_back = ui::requirePart<platform::MovieClip>(*this, "_Back");
  m_name = ui::requirePart<platform::TextField>(*this, "_Name");
  // The text must not catch the pointer, because the listeners sit on `_Back` alone.
  m_name->setMouseEnabled(false);
  m_back->gotoAndStop(kNormal);
  m_listeners.listen(*m_back, platform::MouseEvent::MOUSE_OVER,
                     [this](platform::Event&) { m_back->gotoAndStop(kLit); });
  m_listeners.listen(*m_back, platform::MouseEvent::MOUSE_OUT, [this](platform::Event&) {
    // A chosen row stays lit when the pointer leaves it.
    if (!_isPitch) m_back->gotoAndStop(kNormal);
  });
  m_listeners.listen(*m_back, platform::MouseEvent::CLICK, [this](platform::Event&) { onTap(); });
}

void MCBox::onTap() {
  if (_isPitch) return;
  // Set before the callback, since the owner may release the row inside it, as DownBox does; set
  // afterwards, the flag would undo that release and the row would take no more taps.
  _isPitch = true;
  if (_mcData && _onSendData) _onSendData(*_mcData, _boxId);
}

void MCBox::setHtmlText(const std::string& html) { m_name->setHtmlText(html); }

void MCBox::setMcData(const DownBoxRecord& record) { _mcData = record; }

void MCBox::setMcWidth(double width) {
  m_back->setWidth(width);
  m_name->setWidth(width);
}

void MCBox::setMcHeight(double height) {
  m_back->setHeight(height);
  m_name->setHeight(height);
}

void MCBox::setIsPitch(bool on) {
  _isPitch = on;
  m_back->gotoAndStop(kNormal);
}

double MCBox::rowHeight() const { return m_back->height(); }

void MCBox::clear() {
  _mcData.reset();
  m_back->setMouseEnabled(false);
  m_name->setMouseEnabled(false);
  m_listeners.clear();
}

}  // namespace chat
