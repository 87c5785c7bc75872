/*
 * Shows one missed day as a list row and reports clicks on its two buy-back buttons. setData
 * stores the datum, then fills texts, button labels and picture from it; a click reads the datum
 * again through row(), so the callback gets whatever the row shows at that moment. configBaseUI
 * finds the icon holder, so it has to run before setData is given a row or picture() is called.
 */
#include "activity/FindBackBox.h"

#include "activity/FindBack.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"
#include "ui/TxtComponent.h"

namespace activity {

FindBackBox::FindBackBox() { setSpriteInstance("FindBackBox", FindBack::ASSET); }

FindBackBox::~FindBackBox() { m_listeners.clear(); }

void FindBackBox::configBaseUI() {
  m_iconHolder = ui::requirePart<platform::DisplayObjectContainer>(*this, "_McIcon");
  ui::holdPicture(*m_iconHolder, nullptr);
  m_iconHolder->setMouseEnabled(false);
  m_iconHolder->setMouseChildren(false);
  // The member's address is passed, not its value, so a callback set or replaced after this point
  // is the one a click calls.
  onButton("_BtnGoldFindBack", &m_onGold);
  onButton("_BtnMoneyFindBack", &m_onMoney);
}

void FindBackBox::onButton(const char* name, const IFindBack::RowCallback* callback) {
  m_listeners.listen(*ui::requirePart(*this, name), platform::MouseEvent::CLICK,
                     [this, callback](platform::Event&) {
                       const FindBackItemInfoPtr info = row();
                       // The callback is copied before the call, so it may replace or clear the
                       // member while it runs.
                       if (const IFindBack::RowCallback call = *callback; info && call) call(info);
                     });
}

// The cast is unchecked: setData must be given a FindBackItemInfo or null. Null passes through as
// null.
FindBackItemInfoPtr FindBackBox::row() const {
  return std::const_pointer_cast<FindBackItemInfo>(
      std::static_pointer_cast<const FindBackItemInfo>(m_data));
}

void FindBackBox::setData(Datum datum) {
  m_data = std::move(datum);
  const FindBackItemInfoPtr info = row();
  setVisible(info != nullptr);
  // A null datum only hides the row; the old texts, picture and m_iconUrl stay for the next datum.
  if (!info) return;
  setText("_txtTitle", info->name());
  setText("_txtAward", info->awardStr());
  setText("_txtTime", info->dateStr());
  setText("_txtValue", info->valueStr());
  ui::requirePart<ui::TxtComponent>(*this, "_BtnGoldFindBack")
      ->setText(info->goldFindBackBtnLabel());
  ui::requirePart<ui::TxtComponent>(*this, "_BtnMoneyFindBack")
      ->setText(info->moneyFindBackBtnLabel());
  const std::string icon = info->icon();
  // This return skips the rest of the method, so anything that must happen for each row belongs
  // above it.
  if (icon == m_iconUrl) return;
  m_iconUrl = icon;
  ui::holdPicture(*m_iconHolder, ui::Image::create(m_iconUrl));
}

platform::DisplayObjectPtr FindBackBox::picture() const { return ui::heldPicture(*m_iconHolder); }

void FindBackBox::setText(const char* child, const std::string& text) {
  ui::requirePart<platform::TextField>(*this, child)->setText(text);
}

void FindBackBox::clear() {
  // The click handlers hold pointers to the two callback members, so they are dropped before those
  // are emptied.
  m_listeners.clear();
  m_onGold = nullptr;
  m_onMoney = nullptr;
  baseClear();
}

}  // namespace activity
