/*
 * Draws one family as a list row and reports clicks on its two buttons with the row's GUID.
 * setData looks the record up in Family, writes the six texts and derives the state of the apply
 * button from two facts: whether the family refuses applications and whether one was already made.
 * The click listeners are attached once and read m_guid at click time, so a row can be refilled
 * with another family without new wiring.
 */
#include "family/FamilyItem.h"

#include "core/mvc/window/View.h"
#include "family/Family.h"
#include "family/FamilyLang.h"
#include "family/FamilySearchLang.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"
#include "shell/tip/TipView.h"
#include "ui/Button.h"
#include "ui/SymbolParts.h"

namespace family {

namespace {

constexpr const char* kTexts[] = {"_id", "_name", "_level", "_leadername", "_num", "_activenum"};

shell::ITip& hoverTips() { return core::View::getInstance().tipV()->tip(); }

}  // namespace

FamilyItem::FamilyItem() { setSpriteInstance("Info", "FamilySearch"); }

FamilyItem::~FamilyItem() { m_listeners.clear(); }

void FamilyItem::configBaseUI() {
  for (const char* name : kTexts) ui::requirePart<platform::TextField>(*this, name);
  m_join = ui::requirePart<ui::Button>(*this, "_join");
  // Pairs each button with a pointer to its callback member, so a handler set or replaced after
  // the build is the one a click finds.
  const std::pair<const char*, GuidCallback FamilyItem::*> buttons[] = {
      {"_join", &FamilyItem::m_joinClick}, {"_view", &FamilyItem::m_viewClick}};
  for (const auto& [name, member] : buttons) {
    m_listeners.listen(*ui::requirePart(*this, name), platform::MouseEvent::CLICK,
                       [this, member = member](platform::Event&) {
                         // A copy: the handler may close the window that owns this row.
                         if (const GuidCallback callback = this->*member) callback(m_guid);
                       });
  }
}

void FamilyItem::setData(const std::string& guid) {
  m_guid = guid;
  const auto record = Family::getFamily(guid);
  if (!record) {
    for (const char* name : kTexts) setText(name, "");
    return;
  }
  // The "_id" field shows the ranking, not the GUID.
  setText("_id", std::to_string(record->Ranking));
  setText("_name", record->Name);
  setText("_level", std::to_string(record->Level));
  setText("_leadername", record->LeaderName);
  setText("_num", std::to_string(record->MemberCount));
  setText("_activenum", std::to_string(record->Activity));

  const bool refuses = record->refuseacceptApply;
  const bool applied = Family::getFamilyApplyed(guid);
  // Either fact greys the button, but only an earlier application turns the mouse off. A refusing
  // family not yet applied to keeps a grey button that still takes the mouse, which its hover tip
  // needs.
  ui::setGreyed(*m_join, refuses || applied);
  m_join->setText(applied ? FamilySearchLang::Applyed() : FamilySearchLang::Apply());
  m_join->setMouseEnabled(!applied);
  setRefuseTip(refuses);
}

void FamilyItem::setRefuseTip(bool refuses) {
  if (refuses) {
    hoverTips().addTarget(m_join, FamilyLang::REFUSE_APPLY());
  } else if (m_hasTip) {
    // Only a tip this row added is taken back; a row that never had one leaves the shared tip
    // object alone.
    hoverTips().removeTarget(m_join);
  }
  m_hasTip = refuses;
}

void FamilyItem::setText(const char* child, const std::string& text) {
  ui::requirePart<platform::TextField>(*this, child)->setText(text);
}

void FamilyItem::clear() {
  // Must run while m_join is still a target, as the tip object is shared beyond this row. The
  // click listeners stay, so setting new handlers is enough to use the row again.
  setRefuseTip(false);
  m_joinClick = nullptr;
  m_viewClick = nullptr;
}

}  // namespace family
