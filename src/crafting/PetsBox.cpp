/*
 * Draws one row of pets and can be filled again with other data. setData clears the former cells
 * and tips, sets the step's look, then creates a PlayerIcon for each pet and passes its recruit
 * clicks on. Set the tip service and the reputation before setData, which reads both while it
 * builds. m_tipTargets records what was registered, so clear can take exactly those tips off.
 */
#include "crafting/PetsBox.h"

#include "core/utils/Lang.h"
#include "crafting/PetRecruitLang.h"
#include "crafting/PlayerIcon.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"
#include "ui/Label.h"

namespace crafting {

namespace {

constexpr std::uint32_t kReached = 0xFFFFFF;
constexpr std::uint32_t kShort = 0xFF0000;

}  // namespace

PetsBox::PetsBox(int groupId) : m_groupId(groupId) { setSpriteInstance("PetsBox", "PetRecruit"); }

PetsBox::~PetsBox() { clear(); }

void PetsBox::setData(const PetRecruitRow& row) {
  clear();
  const auto step = std::dynamic_pointer_cast<platform::MovieClip>(getChild("_PetsInfo"));
  const auto level =
      step ? std::dynamic_pointer_cast<ui::Label>(step->getChildByName("_LevelInfo")) : nullptr;
  if (level) {
    level->setText(core::Lang::sprintf(PetRecruitLang::FamePet(), row.fame));
    level->textField()->setTextColor(row.open ? kReached : kShort);
  }
  if (step) {
    step->gotoAndStop(row.open ? 1 : 2);
    // The tip tells how much reputation is still missing: a step of 500 with 320 held gives 180.
    if (!row.open && m_tip) {
      m_tip->addTarget(step,
                       core::Lang::sprintf(PetRecruitLang::NeedFameAlso(), row.fame - m_myFame));
      m_tipTargets.push_back(step);
    }
  }
  for (std::size_t i = 0; i < row.list.size(); ++i) {
    auto icon = std::make_shared<PlayerIcon>();
    // Group 2, second cell: 2 * 3 + 1 gives "group7", so names do not repeat between rows with
    // different group ids.
    icon->setName("group" + std::to_string(m_groupId * CELLS + static_cast<int>(i)));
    icon->setX(FIRST_CELL_X + static_cast<double>(i) * (icon->width() - CELL_OVERLAP));
    // The tip service goes in before setData, which would otherwise register no tips for the cell.
    icon->setTip(m_tip);
    icon->setOnRecruit([this](const PetRecruitEntry& entry) {
      // The callback is looked up at click time and copied, so it stays alive even if the call
      // replaces m_onRecruit.
      if (const auto callback = m_onRecruit) callback(entry);
    });
    icon->setData(row.list[i]);
    addChild(icon->content());
    m_icons.push_back(std::move(icon));
  }
  if (const auto info = getChild("_Info")) info->setVisible(row.list.empty());
  if (const auto take = std::dynamic_pointer_cast<ui::Label>(getChild("_txtTakeLevel"))) {
    take->setText(row.takeLevel);
    if (m_tip) {
      m_tip->addTarget(take, PetRecruitLang::TakeLevelTxtTip() + row.takeLevel);
      m_tipTargets.push_back(take);
    }
  }
}

void PetsBox::clearIcons() {
  for (const auto& icon : m_icons) {
    removeChild(icon->content());
    icon->clear();
  }
  m_icons.clear();
}

void PetsBox::clear() {
  if (m_tip) {
    for (const auto& target : m_tipTargets) m_tip->removeTarget(target);
  }
  m_tipTargets.clear();
  clearIcons();
}

}  // namespace crafting
