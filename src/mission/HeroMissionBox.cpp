/*
 * Shows one mission entry in two states: setHeroMissionData fills it in closed, and setOpenData
 * later opens it with the player's record. The open step builds its texts from the mission stored
 * by the first, so that one has to run before it. The record also decides between a box that can
 * be started and a grey one that offers a refresh. Clicks on the box and on the refresh button
 * hand the stored record to the owner's callbacks, but only once the box is open.
 */
#include "mission/HeroMissionBox.h"

#include <string>

#include "core/utils/FilterUtils.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/text/TextField.h"

namespace mission {

namespace {

// The parts that follow the open state; the refresh button is the box's own.
constexpr const char* kParts[] = {"_MissionName", "_Rank", "_Shive"};

constexpr int kBackOpen = 2;
constexpr int kBackClosed = 3;
constexpr int kCanFight = 1;

}  // namespace

HeroMissionBox::HeroMissionBox() {
  makeSymbol("HeroMissionBox", "_HeroMissionBox");
  onClick(getChild("_Refresh"), [this] { raise(m_onRefresh); });
}

void HeroMissionBox::isAddBtn() {
  addHitArea([this] {
    if (m_opened) raise(m_onStart);
  });
  if (const auto refresh = getChild("_Refresh"); refresh && _spriteInstance) {
    // Adding the button again puts it on top, so the hit area does not cover it.
    _spriteInstance->addChild(refresh);
  }
}

void HeroMissionBox::setHeroMissionData(const MissionType::TownMission& record) {
  _townMission = record;
  missionId = record.id;
  // The closed look: only the name is filled in here, and it stays hidden with the other parts
  // until the box opens.
  gotoFrame(part("_MissionBack"), kBackClosed);
  if (const auto text = std::dynamic_pointer_cast<platform::TextField>(part("_MissionName"))) {
    text->setText(record.name);
  }
  for (const char* name : kParts) {
    if (const auto child = part(name)) child->setVisible(false);
  }
  if (const auto refresh = getChild("_Refresh")) refresh->setVisible(false);
  if (_btn) _btn->setVisible(false);
}

void HeroMissionBox::setOpenData(const Record& record) {
  m_record = record;
  m_opened = true;
  gotoFrame(part("_MissionBack"), kBackOpen);
  gotoLabel(part("_Rank"), record.rank);
  for (const char* name : kParts) {
    if (const auto child = part(name)) child->setVisible(true);
  }
  if (_btn) _btn->setVisible(true);
  showHighlight(false);
  // Must follow the loop above, which has just made the rank visible along with the other parts.
  if (const auto grade = part("_Rank")) grade->setVisible(record.isFinished == 1);
  const auto refresh = getChild("_Refresh");
  const auto inner = holder();
  if (record.status == kCanFight) {
    if (refresh) refresh->setVisible(false);
    if (inner) inner->setFilters({});
    setActive(true);
  } else {
    if (refresh && _spriteInstance) {
      refresh->setVisible(true);
      _spriteInstance->addChild(refresh);
    }
    if (inner) inner->setFilters({core::FilterUtils::filter1()});
    setActive(false);
    // The tip needs a refresh allowance; without one, a tip left by an earlier record is taken
    // off.
    if (record.allBuyTimes > 0) {
      addTipTarget(refresh, refreshText(record));
    } else {
      removeTipTarget(refresh);
    }
  }
  const std::string prestige =
      plain("声望 ") + highlight(std::to_string(_townMission.fram)) + "<br>" +
      plain("银币 " + std::to_string(_townMission.coin));
  // Items come first if the mission has any, then the two reward lines, separated by line breaks.
  const std::string awards = _townMission.award.empty()
                                 ? prestige
                                 : plain("装备 ") + itemNames(_townMission) + "<br>" + prestige;
  fillPane(_townMission.name, "体力：" + std::to_string(_townMission.power), awards,
           record.isFinished != 0, record.rank);
  tipPane();
  loadIcon(record.iconUrl, [this] {
    if (const auto icon = part("_BossIcon")) icon->setVisible(true);
    if (const auto box = holder()) box->setMouseChildren(false);
    if (const auto box = std::dynamic_pointer_cast<platform::InteractiveObject>(holder())) {
      box->setMouseEnabled(false);
    }
  });
}

std::string HeroMissionBox::refreshText(const Record& record) {
  // The record holds the refreshes left, while the tip shows those used: 5 in all with 2 left
  // reads 3/5. With none left, the price gives way to a notice that they are used up.
  const int used = record.allBuyTimes - record.remainBuyTimes;
  std::string html = plain("当前副本刷新次数") +
                     highlight(" " + std::to_string(used) + "/" +
                               std::to_string(record.allBuyTimes) + " ") +
                     plain("次") + "<br>";
  if (record.remainBuyTimes > 0) {
    return html + plain("当前副本刷新需要") + highlight(" " + std::to_string(record.buyPrice) + " 元宝");
  }
  return html + plain("副本刷新次数已经用完");
}

void HeroMissionBox::raise(const Callback& callback) const {
  // Until setOpenData has run there is no record to pass on, so clicks do nothing.
  if (m_opened && callback) callback(m_record);
}

void HeroMissionBox::clear() {
  // The callbacks go first, so a click that still arrives finds nothing to call.
  m_onStart = nullptr;
  m_onRefresh = nullptr;
  removeTipTarget(getChild("_Refresh"));
  clearBox();
}

}  // namespace mission
