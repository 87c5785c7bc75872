/*
 * Fills a normal mission's cell in two stages: setMainMissionData stores the table record and
 * gives the not-open look, then setOpenData adds the player's record and gives the open look. The
 * second stage reads the name, cost, coins and position that the first one stored, so it comes
 * after it. The tip, the practice switch and the hit area also have to be set before setOpenData,
 * which uses them while it runs. Clicks pass through raise, which hands on the stored record.
 */
#include "mission/MainMissionBox.h"

#include <string>

#include "mission/ChooseMissionLang.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace mission {

namespace {

// The parts that the not-open look hides and the open look shows again.
constexpr const char* kParts[] = {"_Num",  "_DoublerNum", "_BossIcon",     "_Rank",
                                  "_Shive", "_MissionName", "_Practice", "_mcPracticeBg"};

constexpr int kBackOpen = 1;
constexpr int kBackIcon = 2;
constexpr int kBackClosed = 3;

// Frame label of one digit, so 7 gives "N7".
std::string digitLabel(int digit) { return "N" + std::to_string(digit); }

}  // namespace

MainMissionBox::MainMissionBox() {
  makeSymbol("MainMissionBox");
  // Both the button and its background raise the same callback. It is read from the member at the
  // click, so it may be set after construction.
  onClick(getChild("_Practice"), [this] { raise(m_onPractice); });
  onClick(getChild("_mcPracticeBg"), [this] { raise(m_onPractice); });
}

void MainMissionBox::isAddBtn() {
  addHitArea([this] {
    if (m_opened) raise(m_onStart);
  });
  // The hit area was added last and lies over the whole symbol. Adding `_Practice` again moves it
  // to the top, so that it gets its own clicks instead of the hit area.
  if (const auto practice = getChild("_Practice"); practice && _spriteInstance) {
    _spriteInstance->addChild(practice);
  }
}

void MainMissionBox::setMainMissionData(const MissionType::TownMission& record) {
  _townMission = record;
  missionId = record.id;
  // The position clips are hidden here too; the digits chosen below only become visible through
  // setOpenData.
  for (const char* name : kParts) {
    if (const auto child = getChild(name)) child->setVisible(false);
  }
  if (_btn) _btn->setVisible(false);
  if (const auto text = std::dynamic_pointer_cast<platform::TextField>(getChild("_MissionName"))) {
    text->setText(record.name);
  }
  const auto back = getChild("_MissionBack");
  gotoFrame(back, kBackClosed);
  if (back) back->setVisible(true);
  const int position = record.minTownNum;
  if (position < 10) {
    gotoLabel(getChild("_Num"), digitLabel(position));
    return;
  }
  const auto pair = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChild("_DoublerNum"));
  if (!pair) return;
  // Position 12 shows "N1" and "N2". The second remainder keeps the tens to a single digit, so 123
  // would show 2 and 3.
  gotoLabel(pair->getChildByName("_Num1"), digitLabel(position / 10 % 10));
  gotoLabel(pair->getChildByName("_Num2"), digitLabel(position % 10));
}

void MainMissionBox::setOpenData(const Record& record) {
  m_record = record;
  m_opened = true;
  // Shows every part first; the steps below then hide those that this record does not need, so
  // they have to follow this loop.
  for (const char* name : kParts) {
    if (const auto child = getChild(name)) child->setVisible(true);
  }
  if (_btn) _btn->setVisible(true);
  showHighlight(false);
  const auto grade = getChild("_Rank");
  if (grade) grade->setVisible(record.status != 0);
  gotoLabel(grade, record.rank);
  const bool twoDigits = _townMission.minTownNum >= 10;
  if (const auto one = getChild("_Num")) one->setVisible(!twoDigits);
  if (const auto two = getChild("_DoublerNum")) two->setVisible(twoDigits);
  const bool practice = m_isOpenPractice && record.isPractice;
  for (const char* name : {"_Practice", "_mcPracticeBg"}) {
    if (const auto child = getChild(name)) child->setVisible(practice);
  }
  // The hit area shrinks from 100 to 80 while the sweep button shows, and returns to 100 when a
  // later record has none.
  setHitHeight(practice ? HIT_HEIGHT_WITH_PRACTICE : HIT_SIZE);
  const std::string coin = plain(ChooseMissionLang::COIN() + " " + std::to_string(_townMission.coin));
  // With awards, the item names come first and the coins on a second line; without awards the
  // coins stand alone.
  const std::string awards =
      _townMission.award.empty()
          ? coin
          : plain(ChooseMissionLang::ITEM() + " ") + itemNames(_townMission) + "<br>" + coin;
  fillPane(_townMission.name,
           ChooseMissionLang::HP_EXPENSE() + "：" + std::to_string(_townMission.power), awards,
           record.status != 0, record.rank);
  tipPane();
  const auto back = getChild("_MissionBack");
  // A boss cell shows its icon in place of the position number, whichever of the two number clips
  // was chosen above.
  if (record.isBoss == 1) {
    loadIcon(record.iconUrl, nullptr);
    if (const auto one = getChild("_Num")) one->setVisible(false);
    if (const auto two = getChild("_DoublerNum")) two->setVisible(false);
    gotoFrame(back, kBackIcon);
  } else {
    gotoFrame(back, kBackOpen);
  }
}

void MainMissionBox::raise(const Callback& callback) const {
  if (m_opened && callback) callback(m_record);
}

void MainMissionBox::clear() {
  m_onStart = nullptr;
  m_onPractice = nullptr;
  clearBox();
}

}  // namespace mission
