/*
 * Fills a wave panel from a WaveList and reports a click on its button with the panel's index.
 * configBaseUI() binds the symbol's parts and creates the monster places once; setSource() then
 * rewrites them for each wave. The list itself is not kept, and tips are registered only while
 * setSource() runs, which is why the tip service has to be there first.
 */
#include "formation/dantiao/WarGrid.h"

#include <string>
#include <utility>

#include "ui/SymbolParts.h"
#include "formation/dantiao/MonsterIcon.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "shell/tip/ITip.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace formation::dantiao {

namespace {

// The row of monster places.
constexpr double LIST_X = 12;
constexpr double LIST_Y = 40;
constexpr double LIST_STEP = 54;

}  // namespace

WarGrid::WarGrid() { setSpriteInstance("WarGrid", MonsterIcon::ASSET); }

WarGrid::~WarGrid() = default;

void WarGrid::configBaseUI() {
  _bg = ui::requirePart<platform::MovieClip>(*this, "_bg");
  _allStrength = ui::requirePart<ui::Label>(*this, "_allStrength");
  for (std::size_t i = 0; i < _awards.size(); ++i) {
    _awards[i] = ui::requirePart<ui::Label>(*this, "_award" + std::to_string(i));
  }
  _start = ui::requirePart<ui::Button>(*this, "_start");
  m_listeners.listen(*_start, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // A copy: the callback may clear this panel.
    if (const auto callback = _onWar) callback(_gridIndex);
  });
  for (int i = 0; i < SIZE; ++i) {
    auto icon = std::make_shared<MonsterIcon>(1);
    // x runs from 12 for the first place to 12 + 7 * 54 = 390 for the eighth.
    icon->setX(LIST_X + i * LIST_STEP);
    icon->setY(LIST_Y);
    addChild(icon->content());
    _list[i] = std::move(icon);
  }
}

void WarGrid::setIndex(int index) {
  _gridIndex = index;
  if (_bg) _bg->gotoAndStop(index == 0 ? 1 : 2);
}

void WarGrid::setSource(const WaveList& list) {
  if (!_spriteInstance) return;
  _allStrength->setText(std::to_string(list.combatpower));
  showAwards(list);
  for (std::size_t i = 0; i < _list.size(); ++i) {
    MonsterIcon& icon = *_list[i];
    // A place without a monster is locked and loses its picture and tip. With three monsters,
    // places 0 to 2 are open and 3 to 7 locked; monsters beyond the eighth are not shown.
    const bool present = i < list.monsters.size();
    icon.setLock(!present);
    icon.setIcon(present ? std::optional(list.monsters[i].sign) : std::nullopt);
    if (!_tip) continue;
    if (present) {
      _tip->addTarget(icon.content(), list.monsters[i].name);
    } else {
      _tip->removeTarget(icon.content());
    }
  }
  _start->setText(list.pass ? "胜利！" : "挑战");
  _start->setMouseEnabled(!list.pass);
  ui::setGreyed(*_start, list.pass);
}

void WarGrid::showAwards(const WaveList& list) {
  // Silver, earth-spirit beads and ingots, each amount fills the next free label.
  const std::pair<int, const char*> rewards[] = {
      {list.money, "银币"}, {list.tulingzhu, "土灵珠"}, {list.gold, "元宝"}};
  // All labels are hidden first, so none keeps a reward of the previous wave. There are as many
  // labels as rewards, so next stays in range. With money 500, tulingzhu 0 and gold 20, the first
  // label reads 500银币, the second 20元宝 and the third stays hidden.
  for (const auto& label : _awards) label->setVisible(false);
  std::size_t next = 0;
  for (const auto& [amount, word] : rewards) {
    if (amount <= 0) continue;
    _awards[next]->setText(std::to_string(amount) + word);
    _awards[next]->setVisible(true);
    ++next;
  }
}

void WarGrid::clear() {
  if (!_spriteInstance) return;
  m_listeners.clear();
  for (auto& icon : _list) {
    // The tip target is the icon's sprite, so it is taken off before icon->clear() tears that
    // sprite down.
    if (_tip) _tip->removeTarget(icon->content());
    icon->clear();
  }
  if (_tip) _tip->removeTarget(_start);
  _onWar = nullptr;
  _tip = nullptr;
  baseClear();
}

}  // namespace formation::dantiao
