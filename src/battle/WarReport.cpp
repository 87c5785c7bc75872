/*
 * Builds a result panel from a library sprite, fills it from its public award lists and undoes its
 * registrations at the end. The constructor looks up the children and wires the buttons; init then
 * reads the lists and the flag that setPackNotEnough leaves, so both must be set before it runs.
 * Missing children stay null and are passed over. clear, which the destructor also runs, drops the
 * children, so init has nothing left to fill afterwards.
 */
#include "battle/WarReport.h"

#include <stdexcept>

#include "battle/WarLang.h"
#include "battle/WarResources.h"
#include "core/mvc/window/View.h"
#include "launcher/File.h"
#include "mission/ChooseMissionView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"
#include "ui/Image.h"

namespace battle {

namespace {

// A null parent fails the cast just as a non-container does, so lookups can be chained without
// checks between them.
platform::DisplayObjectPtr childOf(const platform::DisplayObjectPtr& parent,
                                   const std::string& name) {
  const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(parent);
  return container ? container->getChildByName(name) : nullptr;
}

void setText(const platform::DisplayObjectPtr& holder, const std::string& html) {
  if (const auto text = std::dynamic_pointer_cast<platform::TextField>(childOf(holder, "_txt"))) {
    text->setHtmlText(html);
  }
}

void show(const platform::DisplayObjectPtr& child, bool on) {
  if (child) child->setVisible(on);
}

bool heroMission() {
  return core::View::getInstance().chooseMission()->missionType == mission::ChooseMissionView::HERO;
}

}  // namespace

WarReport::WarReport(shell::ITip* tip, std::string goodsIconUrl)
    : m_tip(tip), m_goodsIconUrl(std::move(goodsIconUrl)) {
  // Must come first, as the next line dereferences Lib(); the lookups below in turn need the
  // adopted sprite.
  if (!WarResources::Lib()) throw std::runtime_error("the battle library is not loaded");
  adoptSpriteInstance(WarResources::Lib()->getClassObject(SYMBOL), SYMBOL);
  const auto lines = getChild("_MoneyTip");
  _playerExp = childOf(lines, "_playerExp");
  _petExp = childOf(lines, "_petExp");
  _money = childOf(lines, "_money");
  _AwardItem = getChild("_AwardItem");
  for (std::size_t i = 0; i < SLOTS; ++i) {
    // A missing slot is kept as null, so that m_slots[i] still matches the child numbered i; init
    // skips it.
    m_slots.push_back(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        childOf(_AwardItem, "_Item" + std::to_string(i))));
  }
  _rewardLabel = getChild("_rewardLabel");
  _noItemTip = getChild("_noItemTip");
  _PackFullTip = getChild("_PackFullTip");
  _Quit = getChild("_Quit");
  _Replay = getChild("_Replay");
  _Copy = getChild("_Copy");
  _SendChat = getChild("_SendChat");

  // _SendChat has no later show and stays hidden; the others wait for the mission check,
  // setPackNotEnough or init.
  for (const auto& child : {_Replay, _Copy, _SendChat, _PackFullTip, _noItemTip})
    show(child, false);
  const bool hero = heroMission();
  show(_Replay, hero);
  show(_Copy, hero);
  if (m_tip != nullptr) {
    if (_Replay) m_tip->addTarget(_Replay, WarLang::REPLAY());
    if (_Copy) m_tip->addTarget(_Copy, WarLang::COPY());
  }
  callOnClick(m_listeners, _Replay, &WarReport::onReplay);
  callOnClick(m_listeners, _Copy, &WarReport::onCopy);
}

WarReport::~WarReport() { clear(); }

void WarReport::setPackNotEnough(bool full) {
  m_packFull = full;
  show(_PackFullTip, full);
  show(_AwardItem, !full);
  if (full) {
    show(_rewardLabel, false);
    show(_noItemTip, false);
  }
}

void WarReport::showLine(const platform::DisplayObjectPtr& line, int value) {
  show(line, true);
  setText(line, std::to_string(value));
}

void WarReport::init() {
  for (const auto& slot : m_slots) {
    show(slot, false);
    setText(slot, "");
  }
  if (_playerExp) showLine(_playerExp, awardExperiences.empty() ? 0 : awardExperiences[0]);
  const double playerBottom = _playerExp ? _playerExp->y() + _playerExp->height() : 0;
  // Needs both a second list entry and the line itself, since the coin line's position below reads
  // _petExp's height.
  const bool pet = awardExperiences.size() > 1 && _petExp;
  if (pet) {
    showLine(_petExp, awardExperiences[1]);
    _petExp->setY(playerBottom + LINE_GAP);
  } else {
    show(_petExp, false);
  }
  if (_money) {
    const int coins = awardMoneys.empty() ? 0 : awardMoneys[0];
    if (coins > 0) {
      showLine(_money, coins);
      _money->setY(pet ? playerBottom + _petExp->height() + 2 * LINE_GAP : playerBottom + LINE_GAP);
    } else {
      show(_money, false);
      _money->setY(0);
    }
  }
  // Going on with a full bag and no items would show _noItemTip again, which setPackNotEnough hid.
  if (m_packFull) return;
  show(_noItemTip, awardItems.empty());
  // Items beyond the slots are left out: of five, the first three are shown.
  for (std::size_t i = 0; i < awardItems.size() && i < m_slots.size(); ++i) {
    const auto& slot = m_slots[i];
    if (!slot) continue;
    const auto& item = awardItems[i];
    show(slot, true);
    setText(slot, "<font color='" + item.color + "'>" + item.name + "</font>×" +
                      std::to_string(item.count));
    slot->addChild(ui::Image::create(m_goodsIconUrl + item.img + ".jpg"));
    if (m_tip != nullptr) {
      m_tip->addTarget(slot, item.name);
      m_tipped.push_back(slot);
    }
  }
}

// The tips go before the pointers are reset, because removeTarget needs the targets; the null
// m_tip then makes a second call skip that part.
void WarReport::clear() {
  m_listeners.clear();
  if (m_tip != nullptr) {
    for (const auto& target : m_tipped) m_tip->removeTarget(target);
    if (_Copy) m_tip->removeTarget(_Copy);
    if (_Replay) m_tip->removeTarget(_Replay);
  }
  m_tip = nullptr;
  m_tipped.clear();
  m_slots.clear();
  for (auto* child : {&_playerExp, &_petExp, &_money, &_AwardItem, &_rewardLabel, &_noItemTip,
                      &_PackFullTip, &_Quit, &_Replay, &_Copy, &_SendChat}) {
    child->reset();
  }
  awardExperiences.clear();
  awardItems.clear();
  awardMoneys.clear();
  clearCallbacks();
  baseClear();
}

}  // namespace battle
