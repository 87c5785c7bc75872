/*
 * Fills the prompt window from a record and reports taps on its link and close button. render()
 * keeps the record, because the tap handlers later pass it, or its kind, to the owner's callbacks.
 * A tap takes the window off its parent, and the next render() puts it back on the layer given by
 * setOParent().
 */
#include "shell/processtips/ProcessTips.h"

#include <string>

#include "core/utils/HtmlText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace shell {

namespace {

constexpr std::uint32_t kTitleColor = 0xF5E49F;
constexpr std::uint32_t kActionColor = 0x00A0E9;
constexpr std::uint32_t kTextSize = 20;

// Null for a missing child as well as for one that is not a text field, so callers test only the
// result.
platform::TextField* textOf(const platform::DisplayObjectPtr& object) {
  return dynamic_cast<platform::TextField*>(object.get());
}

}  // namespace

ProcessTips::ProcessTips() { setSpriteInstance("ProcessTipsMc", "ProcessTips"); }

void ProcessTips::configBaseUI() {
  if (const auto action = std::dynamic_pointer_cast<platform::Sprite>(getChild("_Action"))) {
    action->setButtonMode(true);
    action->setUseHandCursor(true);
    // Makes the clip itself the target of the mouse, not the text inside it.
    action->setMouseChildren(false);
    if (auto* text = textOf(action->getChildByName("_Text"))) {
      text->setSelectable(false);
      text->setMouseEnabled(false);
    }
    m_listeners.listen(*action, platform::MouseEvent::CLICK,
                       [this](platform::Event&) { onActionTap(); });
  }
  if (const auto close = getChild("_Close")) {
    m_listeners.listen(*close, platform::MouseEvent::CLICK,
                       [this](platform::Event&) { onCloseTap(); });
  }
}

void ProcessTips::setVisible(bool visible) {
  _visible = visible;
  BaseSpritePane::setVisible(visible);
}

void ProcessTips::render(const ProcessTipsRecordPtr& record) {
  if (!record) return;
  _data = record;
  if (auto* title = textOf(getChild("_Title"))) {
    title->setMouseWheelEnabled(false);
    title->setHtmlText(core::HtmlText::format(record->title, kTextSize, kTitleColor, "", true));
  }
  if (auto* text = textOf(getChild("_Content"))) {
    text->setMouseWheelEnabled(false);
    text->setText(record->content);
  }
  if (const auto action = std::dynamic_pointer_cast<platform::Sprite>(getChild("_Action"))) {
    if (auto* text = textOf(action->getChildByName("_Text"))) {
      text->setHtmlText(
          core::HtmlText::format(record->action, kTextSize, kActionColor, "", false, false, true));
    }
  }
  if (const auto icon = std::dynamic_pointer_cast<platform::Sprite>(getChild("_Icon"))) {
    // The icon sits at index 0. The previous one goes even if this record has only an icon name so
    // far, so no prompt shows another's icon.
    if (icon->numChildren() > 0) icon->removeChildAt(0);
    if (const auto* loaded = std::get_if<platform::DisplayObjectPtr>(&record->icon)) {
      if (*loaded) icon->addChildAt(*loaded, 0);
    }
  }
  if (_parent) _parent->addChild(_spriteInstance);
  BaseSpritePane::setVisible(_visible);
}

void ProcessTips::reposition(int stageWidth, int stageHeight, int, int, platform::Point) {
  // The difference is cut to whole pixels before halving: a stage of 1000 and a window of 401 give
  // 599 >> 1 = 299.
  setX(static_cast<int>(stageWidth - width()) >> 1);
  setY(static_cast<int>(stageHeight - height()) >> 1);
}

void ProcessTips::leave() {
  if (const auto parent = _spriteInstance->parent()) parent->removeChild(_spriteInstance);
}

void ProcessTips::onCloseTap() {
  // The window leaves before the callback runs; the other way round, a prompt rendered by the
  // callback would be taken off again.
  leave();
  const auto callback = m_onClose;
  if (callback && _data) callback(_data->type);
}

void ProcessTips::onActionTap() {
  leave();
  const auto callback = m_onAction;
  if (callback && _data) callback(_data);
}

}  // namespace shell
