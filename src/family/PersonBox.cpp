/*
 * Fills one member row from a FamilyMember and reports clicks on it. configBaseUI checks that the
 * named parts exist and attaches the pointer handlers; setData then looks the parts up again by
 * name and writes the texts. The row keeps the member it was given, and the click handler passes
 * on whichever member is held at that moment.
 */
#include "family/PersonBox.h"

#include <cstdint>

#include "family/Family.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace family {

namespace {

constexpr const char* kTexts[] = {"_Name", "_Position", "_Level", "_SportRank"};

struct PostColour {
  int post;
  std::uint32_t colour;
};
// Posts missing from this table fall back to kMemberColour, so a new post needs an entry only if
// it is to stand out.
constexpr PostColour kPostColours[] = {{Family::LEADER, 0xFF6600}, {Family::ELDER, 0xFFFF00}};
constexpr std::uint32_t kMemberColour = 0xFFFFFF;
constexpr std::uint32_t kOfflineColour = 0x888888;

std::uint32_t colourOf(const FamilyMember& member) {
  // Being offline is tested first and outranks the post: a leader is 0xFF6600 while online but
  // 0x888888 once offline.
  if (!member.online()) return kOfflineColour;
  for (const PostColour& entry : kPostColours) {
    if (entry.post == member.post) return entry.colour;
  }
  return kMemberColour;
}

}  // namespace

PersonBox::PersonBox() { setSpriteInstance("PersonBox", "FamilyView"); }

// The click handler captures this, so the listeners come off before the members are destroyed.
PersonBox::~PersonBox() { m_listeners.clear(); }

void PersonBox::configBaseUI() {
  for (const char* name : kTexts) ui::requirePart<platform::TextField>(*this, name);
  ui::requirePart<platform::MovieClip>(*this, "_sex");
  ui::requirePart(*this, "_bg");
  const auto shine = ui::requirePart(*this, "_Shine");
  shine->setVisible(false);
  const std::pair<const char*, bool> hover[] = {{platform::MouseEvent::ROLL_OVER, true},
                                                {platform::MouseEvent::ROLL_OUT, false}};
  for (const auto& [type, on] : hover) {
    // The init-capture copies the flag into each handler, which outlives the loop and its
    // bindings.
    m_listeners.listen(*_spriteInstance, type,
                       [shine, on = on](platform::Event&) { shine->setVisible(on); });
  }
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // The callback is copied first, so it stays alive if it replaces onClick or clears the row
    // while running. A row without a member ignores clicks.
    if (const ClickCallback callback = onClick; callback && m_data) callback(m_data);
  });
}

void PersonBox::setData(FamilyMemberPtr member) {
  m_data = std::move(member);
  // With null the old texts stay on the row, but data() is null from here on.
  if (!m_data) return;
  // The name, the post and the level take the post's colour.
  const std::pair<const char*, std::string> coloured[] = {
      {"_Name", m_data->name},
      {"_Position", m_data->posDes()},
      {"_Level", std::to_string(m_data->level)}};
  const std::uint32_t colour = colourOf(*m_data);
  for (const auto& [name, text] : coloured) {
    const auto field = ui::requirePart<platform::TextField>(*this, name);
    field->setTextColor(colour);
    field->setText(text);
  }
  ui::requirePart<platform::TextField>(*this, "_SportRank")->setText(m_data->sportsPos());
  // The member's sex value is used directly as the frame to stop on.
  ui::requirePart<platform::MovieClip>(*this, "_sex")->gotoAndStop(m_data->sex);
}

void PersonBox::showBg(bool visible) { ui::requirePart(*this, "_bg")->setVisible(visible); }

void PersonBox::clear() {
  // Listeners go first, so no pointer event reaches a row that is already half cleared.
  m_listeners.clear();
  onClick = nullptr;
  m_data = nullptr;
  baseClear();
}

}  // namespace family
