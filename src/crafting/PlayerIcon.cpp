/*
 * Adds hover tips to the shared pet cell and keeps track of their targets for removal. Call setTip
 * before setData, since addTip skips a tip while there is no service or child for it.
 */
#include "crafting/PlayerIcon.h"

#include "shell/tip/ITip.h"

namespace crafting {

PlayerIcon::PlayerIcon() : PetRecruitCell("PlayerIcon", "PetRecruit") {}

PlayerIcon::~PlayerIcon() { clear(); }

void PlayerIcon::addTip(const char* child, const std::string& html) {
  const auto target = getChild(child);
  if (!m_tip || !target) return;
  m_tip->addTarget(target, html);
  m_tipTargets.push_back(target);
}

void PlayerIcon::setTip(shell::ITip* tip) {
  m_tip = tip;
  addTip("_TxtAttack", ATTACK_TIP);
  addTip("_TxtDefense", DEFENSE_TIP);
  addTip("_TxtHp", HP_TIP);
}

void PlayerIcon::setData(const PetRecruitEntry& entry) {
  draw(entry);
  addTip("_Icon", entry.tipStr);
  addTip("_BtnRecruit", entry.tipStr);
}

void PlayerIcon::clear() {
  if (m_tip) {
    for (const auto& target : m_tipTargets) m_tip->removeTarget(target);
  }
  m_tipTargets.clear();
  // With the service forgotten, a second clear removes nothing twice.
  m_tip = nullptr;
  clearCell();
}

}  // namespace crafting
