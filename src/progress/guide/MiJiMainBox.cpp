/*
 * Draws one row of the overview list and reports its clicks. setData fills the row and sets the go
 * control by the entry's open state; a click on the name, count or stars asks for the explanation,
 * and one on the go control asks to go there.
 */
#include "progress/guide/MiJiMainBox.h"

#include <algorithm>

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "progress/guide/MiJiInfo.h"
#include "ui/SymbolParts.h"

namespace progress {

MiJiMainBox::MiJiMainBox() { setSpriteInstance("MiJiBox", "MiJi"); }

MiJiMainBox::~MiJiMainBox() { m_listeners.clear(); }

void MiJiMainBox::configBaseUI() {
  m_name = ui::requirePart<platform::TextField>(*this, "_TxtName");
  m_num = ui::requirePart<platform::TextField>(*this, "_TxtNum");
  m_star = ui::requirePart<platform::MovieClip>(*this, "_McStar");
  ui::requirePart(*this, "_Light")->setVisible(false);
  m_goto = ui::requirePart<platform::DisplayObjectContainer>(*this, "_McGoto");
  m_gotoLabel = ui::requirePart<platform::TextField>(*m_goto, "_Txt");
  m_gotoLabel->setMouseEnabled(false);
  // The authored colour is kept because setData overwrites it for a closed entry and needs it back
  // for an open one.
  m_labelColor = m_gotoLabel->textColor();
  m_gotoButton = ui::requirePart(*m_goto, "_btn");
  m_star->gotoAndStop(1);
  // These parts stay clickable while the entry is closed, since setData disables only the go
  // control.
  for (const platform::DisplayObjectPtr& part : {platform::DisplayObjectPtr(m_name),
                                                platform::DisplayObjectPtr(m_num),
                                                platform::DisplayObjectPtr(m_star)}) {
    m_listeners.listen(*part, platform::MouseEvent::CLICK,
                       [this](platform::Event&) { run(m_onExplain); });
  }
  m_listeners.listen(*m_goto, platform::MouseEvent::CLICK,
                     [this](platform::Event&) { run(m_onGoTo); });
}

void MiJiMainBox::run(const std::function<void(MiJiInfo&)>& callback) {
  // A copy: the callback may rebuild the rows.
  const auto call = callback;
  // The entry is null before setData and after clear, and a click then does nothing.
  if (call && m_entry != nullptr) call(*m_entry);
}

void MiJiMainBox::setData(MiJiInfo& entry) {
  m_entry = &entry;
  m_name->setText(entry.name);
  // The count is copied as text, so a later change in the entry shows only after another setData.
  m_num->setText(entry.num());
  // The clip's frames start at one star.
  m_star->gotoAndStop(std::max(1, entry.star));
  const bool open = entry.isOpen();
  ui::setGreyed(*m_goto, !open);
  m_goto->setMouseEnabled(open);
  // Both switches are needed: with only the container disabled, a click on the button inside would
  // still bubble up to the listener on m_goto.
  m_goto->setMouseChildren(open);
  // A closed entry shows its opening requirement in place of the button's label, with the button
  // behind it hidden.
  m_gotoLabel->setText(open ? entry.btnLabel : entry.getUnOpenLabel());
  m_gotoLabel->setTextColor(open ? m_labelColor : CLOSED_COLOR);
  m_gotoButton->setVisible(open);
}

void MiJiMainBox::clear() {
  m_listeners.clear();
  m_onGoTo = nullptr;
  m_onExplain = nullptr;
  m_entry = nullptr;
  baseClear();
}

}  // namespace progress
