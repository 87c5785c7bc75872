/*
 * Shows one goal as a clickable row whose highlight follows both the pointer and the selection.
 * setData() stores a copy of the goal, and a click hands that copy to the callback. The row does
 * not select itself: its owner answers the click by calling setSelected() on the rows.
 */
#include "progress/goal/HeLuoBox.h"

#include <array>
#include <utility>

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "progress/HeLuoData.h"
#include "ui/SymbolParts.h"

namespace progress {

namespace {

// The goal text's colour by status; any other status keeps the default.
constexpr std::array<std::pair<int, std::uint32_t>, 3> kColors = {{
    {HeLuoData::STATUS_UN_COMPLATE, HeLuoData::COLOR_UN_COMPLATE},
    {HeLuoData::STATUS_CAN_COMPLATE, HeLuoData::COLOR_CAN_COMPLATE},
    {HeLuoData::STATUS_COMPLATE, HeLuoData::COLOR_COMPLATE},
}};

}  // namespace

HeLuoBox::HeLuoBox() { setSpriteInstance("HeLuoBox", "HeLuo"); }

HeLuoBox::~HeLuoBox() { m_listeners.clear(); }

void HeLuoBox::configBaseUI() {
  m_name = ui::requirePart<platform::TextField>(*this, "_txtName");
  m_info = ui::requirePart<platform::TextField>(*this, "_txtInfo");
  m_complate = ui::requirePart(*this, "_complate");
  m_light = ui::requirePart(*this, "_light");
  // The texts take no mouse events, so pointing and clicking reach the row's sprite.
  for (const auto& text : {m_name, m_info}) text->setMouseEnabled(false);
  m_complate->setVisible(false);
  m_light->setVisible(false);
  _spriteInstance->setButtonMode(true);
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::ROLL_OVER,
                     [this](platform::Event&) { m_light->setVisible(true); });
  // Falls back to the selection state instead of hiding, so a selected row stays lit after the
  // pointer leaves.
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::ROLL_OUT,
                     [this](platform::Event&) { m_light->setVisible(m_selected); });
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (const auto callback = m_onClick) callback(m_goal);
  });
}

void HeLuoBox::setData(const HeLuoInfo& goal) {
  m_goal = goal;
  m_name->setText(goal.targetName);
  m_info->setText(goal.getTargetInfo());
  // Starts from the default, which remains when no table entry matches the status.
  std::uint32_t color = DEFAULT_COLOR;
  for (const auto& [status, shade] : kColors) {
    if (status == goal.statue) color = shade;
  }
  m_info->setTextColor(color);
  m_complate->setVisible(goal.statue == HeLuoData::STATUS_COMPLATE);
}

void HeLuoBox::setSelected(bool on) {
  m_selected = on;
  m_light->setVisible(on);
}

// Dropping the callback matters because it can refer to the owning window.
void HeLuoBox::clear() {
  m_listeners.clear();
  m_onClick = nullptr;
  baseClear();
}

}  // namespace progress
