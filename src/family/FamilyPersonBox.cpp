/*
 * Shows one member as a row of text columns, coloured by presence and post, with a highlight under
 * the pointer. The table kColumns pairs each text field with the function that fills it, so setup
 * and setData() walk the same list. A click hands the stored member to the callback set by the
 * window.
 */
#include "family/FamilyPersonBox.h"

#include <string>

#include "family/Family.h"
#include "family/FamilyPerson.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace family {

namespace {

// Each text column with what it shows of the member.
struct Column {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  std::string (*text)(const FamilyMember&);
};
// The names must match text fields of the symbol, as each is fetched by name.
const Column kColumns[] = {
    {"_Name", [](const FamilyMember& m) { return m.name; }},
    {"_Position", [](const FamilyMember& m) { return m.posDes(); }},
    {"_Level", [](const FamilyMember& m) { return std::to_string(m.level); }},
    {"_Contribution", [](const FamilyMember& m) { return std::to_string(m.ALLGx); }},
    {"_Timer", [](const FamilyMember& m) { return m.offlineTimeStr(); }},
    {"_BattlePower", [](const FamilyMember& m) { return std::to_string(m.battlePower); }},
    {"_TodayContribution", [](const FamilyMember& m) { return std::to_string(m.TodayGx); }},
    {"_SportRank", [](const FamilyMember& m) { return m.sportsPos(); }},
};

}  // namespace

FamilyPersonBox::FamilyPersonBox() { setSpriteInstance("FamilyPersonBox", FamilyPerson::ASSET); }

FamilyPersonBox::~FamilyPersonBox() { m_listeners.clear(); }

void FamilyPersonBox::configBaseUI() {
  m_bg = ui::requirePart(*this, "_bg");
  m_shine = ui::requirePart(*this, "_Shine");
  m_shine->setVisible(false);
  m_sex = ui::requirePart<platform::MovieClip>(*this, "_sex");
  m_sex->gotoAndStop(1);
  for (const Column& column : kColumns) {
    // The texts take no mouse input, which leaves the pointer to the row.
    ui::requirePart<platform::TextField>(*this, column.name)->setMouseEnabled(false);
  }
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::ROLL_OVER,
                     [this](platform::Event&) { m_shine->setVisible(true); });
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::ROLL_OUT,
                     [this](platform::Event&) { m_shine->setVisible(false); });
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // A copy: the callback may redraw the rows.
    if (const Click click = m_onClick; click && m_data) click(m_data);
  });
}

std::uint32_t FamilyPersonBox::colorOf(const FamilyMember& member) {
  // Being offline outranks the post: an offline leader gets the offline colour.
  if (!member.online()) return OFFLINE_COLOR;
  switch (member.post) {
    case Family::LEADER:
      return LEADER_COLOR;
    case Family::ELDER:
      return ELDER_COLOR;
    // Applicants share this colour with plain members.
    default:
      return MEMBER_COLOR;
  }
}

void FamilyPersonBox::setData(const FamilyMemberPtr& member) {
  m_data = member;
  // A null member leaves the old texts on view, but the click handler then finds no data and does
  // nothing.
  if (!member) return;
  const std::uint32_t color = colorOf(*member);
  for (const Column& column : kColumns) {
    const auto field = ui::requirePart<platform::TextField>(*this, column.name);
    field->setTextColor(color);
    field->setText(column.text(*member));
  }
  // The sex value is used directly as the frame number, 1 for male and 2 for female.
  m_sex->gotoAndStop(member->sex);
}

void FamilyPersonBox::showBg(bool on) { m_bg->setVisible(on); }

void FamilyPersonBox::clear() {
  // The listeners capture this and read the callback and the member, so they go before both.
  m_listeners.clear();
  m_onClick = nullptr;
  m_data.reset();
  baseClear();
}

}  // namespace family
