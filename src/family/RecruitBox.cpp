/*
 * Shows one applicant and passes the click on either button to a single handler, together with the
 * GUID kept by setData.
 */
#include "family/RecruitBox.h"

#include "family/FamilyRecruit.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace family {

RecruitBox::RecruitBox() { setSpriteInstance("Info", FamilyRecruit::ASSET); }

RecruitBox::~RecruitBox() { m_listeners.clear(); }

void RecruitBox::configBaseUI() {
  m_name = ui::requirePart<platform::TextField>(*this, "_name");
  m_level = ui::requirePart<platform::TextField>(*this, "_level");
  // One loop serves both buttons; the flag copied into each listener is what tells accept from
  // refuse.
  for (const auto& [button, accept] : {std::pair{"_ok", true}, std::pair{"_refuse", false}}) {
    m_listeners.listen(*ui::requirePart(*this, button), platform::MouseEvent::CLICK,
                       [this, accept = accept](platform::Event&) {
                         // A copy: the handler may redraw the rows and release this one.
                         if (const Handler handler = m_handler) handler(accept, m_guid);
                       });
  }
}

void RecruitBox::setData(const FamilyMemberPtr& member) {
  if (!member) return;
  m_guid = member->guid;
  // The fields were stored by configBaseUI, which must therefore have run before the first
  // applicant is set.
  m_name->setText(member->name);
  m_level->setText(std::to_string(member->level));
}

// Drops the listeners and the handler but not the GUID, so guid() still names the last applicant.
void RecruitBox::clear() {
  m_listeners.clear();
  m_handler = nullptr;
  baseClear();
}

}  // namespace family
