/*
 * Fills a paged grid with mission boxes, either the normal or the hero kind, and points a guide
 * arrow at one of them. setOpenMissionType() redraws the grid from the stored lists; drawBoxes()
 * then matches boxes with open records and collects the open ones in _openList. autoMissionId()
 * searches that list, so it has an effect on the arrow only after a draw that found open missions.
 * Clicks leave through callbacks that the owner sets, and clear() gives up boxes, arrow, grid and
 * callbacks together.
 */
#include "mission/ChooseMission.h"

#include <algorithm>
#include <iterator>

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/utils/HtmlFormat.h"
#include "mission/ChooseMissionLang.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageContainer.h"
#include "shell/tip/ITip.h"
#include "ui/Button.h"

namespace mission {

namespace {

constexpr int kNormal = 1;
constexpr int kQuestPreselection = 0;
constexpr int kBoxesPerLine = 5;
// The hero bar's buttons, in the order of their callbacks: Prev, Next, Sweep, Reset.
constexpr const char* kBarButtons[] = {"_BtnPerv", "_BtnNext", "_BtnSaodang", "_BtnReset"};
constexpr int kPrev = 0;
constexpr int kNext = 1;
constexpr int kSweep = 2;
constexpr int kReset = 3;

struct KindLook {
  int back;
  const char* title;
};
constexpr KindLook kNormalLook{1, "主线副本"};
constexpr KindLook kHeroLook{2, "英雄副本"};

// Accepts a text field or a button, as the parts of the symbol may be either. A null child fails
// both casts and is ignored.
void setText(const platform::DisplayObjectPtr& child, const std::string& text) {
  if (const auto field = std::dynamic_pointer_cast<platform::TextField>(child)) {
    field->setText(text);
  } else if (const auto button = std::dynamic_pointer_cast<ui::Button>(child)) {
    button->setText(text);
  }
}

}  // namespace

ChooseMission::ChooseMission() { setSpriteInstance("ChooseMission", ASSET); }

ChooseMission::~ChooseMission() { clear(); }

platform::DisplayObjectContainerPtr ChooseMission::content() const {
  // The wrapper is made on first use and kept, so callers get the same object each time until
  // clear() drops it.
  if (!m_content && _spriteInstance) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void ChooseMission::configBaseUI() {
  TitleWindow::configBaseUI();
  m_bar = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChild("_Bar"));
  if (const auto power = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
          getChild("_mcBuyPower"))) {
    if (const auto buy = power->getChildByName("_btn")) {
      m_listeners.listen(*buy, platform::MouseEvent::CLICK, [this](platform::Event&) {
        if (const auto callback = m_onBuyPower) callback();
      });
    }
  }
  _teamMc = shell::PageContainer::create(ROWS, COLUMNS, GAP_X, GAP_Y);
  _teamMc->setItemWidth(CELL_WIDTH);
  _teamMc->setItemHeight(CELL_HEIGHT);
  _teamMc->setBUseMouseDragChangePage(true);
  _teamMc->setX(GRID_X);
  _teamMc->setY(GRID_Y);
  _spriteInstance->addChild(_teamMc);
}

void ChooseMission::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const auto callback = m_onClose) callback();
}

void ChooseMission::setTip(shell::ITip* tip) {
  m_tip = tip;
  // The reset button's tip can be registered only once a tip object is known, so it is done here.
  updateResetBtnTip(ChooseMissionLang::REFRESH());
}

platform::DisplayObjectPtr ChooseMission::barPart(const std::string& name) const {
  return m_bar ? m_bar->getChildByName(name) : nullptr;
}

void ChooseMission::setOpenMissionType(int kind) {
  // Every kind other than 1 is drawn as the hero view.
  const bool normal = kind == kNormal;
  if (normal) {
    drawMain();
  } else {
    drawHero();
  }
  const KindLook& look = normal ? kNormalLook : kHeroLook;
  if (const auto back = std::dynamic_pointer_cast<platform::MovieClip>(getChild("_Black"))) {
    back->gotoAndStop(look.back);
  }
  if (const auto title = std::dynamic_pointer_cast<platform::TextField>(getChild("_TitleName"))) {
    title->setHtmlText(core::HtmlFormat::format(look.title, -1, 0xFFE0A0, true));
  }
  // The arrow belongs to the normal view and needs a mission id remembered by autoMissionId(). It
  // is added again after the boxes because drawMain() has just put new ones into the grid.
  if (_arrow) {
    _arrow->setVisible(normal && _autoMissionId != 0);
    if (normal && _autoMissionId != 0) _teamMc->baseAddChild(_arrow->content());
  }
  _openMissionType = kind;
}

// Empties both kinds, not just the one about to be drawn, so that switching the view leaves no
// boxes of the other kind behind.
void ChooseMission::clearBoxes() {
  for (const auto& box : _missionArray) {
    _teamMc->removeChild(box->content());
    box->clear();
  }
  for (const auto& box : _heroMissionList) {
    _teamMc->removeChild(box->content());
    box->clear();
  }
  _missionArray.clear();
  _heroMissionList.clear();
  // _openList holds plain pointers to boxes owned by the two arrays, so it must be emptied along
  // with them.
  _openList.clear();
}

template <class Box, class Record>
void ChooseMission::drawBoxes(const TownMissions& towns, const std::vector<Record>& records,
                              std::vector<std::unique_ptr<Box>>& boxes,
                              const std::function<void(Box&, const MissionType::TownMission&)>& fill) {
  clearBoxes();
  int position = 0;
  for (const auto& town : towns) {
    auto box = std::make_unique<Box>();
    _teamMc->addChild(box->content());
    // First the place among all boxes; for open missions it is replaced below by the place in
    // _openList. The two agree when the open missions come first in the list.
    box->boxId = position++;
    fill(*box, town);
    box->setTip(m_tip);
    boxes.push_back(std::move(box));
  }
  Boxes focus;
  // The outer loop runs over the boxes, so _openList and the focus list follow the order on screen
  // and not the order of the records.
  for (const auto& box : boxes) {
    for (const auto& open : records) {
      if (open.id != box->missionId) continue;
      box->setOpenData(open);
      box->boxId = static_cast<int>(_openList.size());
      _openList.push_back(box.get());
      focus.push_back(box->content());
    }
  }
  // Reported even when nothing is open, so the receiver can drop the boxes of the previous draw.
  if (const auto callback = m_onFocusList) callback(focus);
}

void ChooseMission::drawMain() {
  drawBoxes<MainMissionBox>(
      m_mainList, m_openMain, _missionArray,
      [this](MainMissionBox& box, const MissionType::TownMission& town) {
        box.setIsOpenPractice(m_isOpenPractice);
        box.isAddBtn();
        box.setMainMissionData(town);
        box.setOnStartMainMission([this](const MainMissionBox::Record& open) {
          // The callback is looked up at the click, so one set after the boxes were drawn still
          // works.
          if (const auto callback = m_onStart) callback(open.id);
        });
        box.setOnStartPractice([this](const MainMissionBox::Record& open) {
          if (const auto callback = m_onPractice) callback(open);
        });
      });
  // The bar serves the hero view only. m_bar keeps it alive while it is off the display list, and
  // drawHero() puts it back; the parent check covers a second normal draw, when it is already off.
  if (m_bar && m_bar->parent()) _spriteInstance->removeChild(m_bar);
}

void ChooseMission::drawHero() {
  drawBoxes<HeroMissionBox>(
      m_heroList, m_openHero.records, _heroMissionList,
      [this](HeroMissionBox& box, const MissionType::TownMission& town) {
        box.isAddBtn();
        box.setHeroMissionData(town);
        box.setOnStartHeroMission([this](const HeroMissionBox::Record& open) {
          if (const auto callback = m_onStart) callback(open.id);
        });
        box.setOnRefreshHeroMission([this](const HeroMissionBox::Record& open) {
          if (const auto callback = m_onRefresh) callback(open);
        });
      });
  bindHeroBar();
  // Grid first, then bar, so the bar ends up in front of the grid.
  _spriteInstance->addChild(_teamMc);
  if (m_bar) _spriteInstance->addChild(m_bar);
  if (const auto back = getChild("_bg")) back->setVisible(true);
}

void ChooseMission::bindHeroBar() {
  // drawHero() runs at every switch to the hero view; without this flag each switch would add
  // another listener and one click would run the callback several times.
  if (m_barBound) return;
  m_barBound = true;
  for (int i = 0; i < static_cast<int>(std::size(kBarButtons)); ++i) {
    const auto button = barPart(kBarButtons[i]);
    if (!button) continue;
    m_barListeners.listen(*button, platform::MouseEvent::CLICK, [this, i](platform::Event&) {
      // The neighbouring town starts on its first page, whatever page was open in this one.
      if (i == kPrev || i == kNext) _teamMc->setPageIndex(0);
      if (const auto callback = m_barCallbacks[i]) callback();
    });
  }
}

// Ids are stored as text, so the number is converted for the comparison. The result points into
// m_towns and holds only until that list changes.
const core::CustomObject::Record* ChooseMission::town(int id) const {
  for (const auto& each : m_towns) {
    if (core::CustomObject::field(each, "id") == std::to_string(id)) return &each;
  }
  return nullptr;
}

// With towns A, B and C in the list, standing in A hides the previous button and labels the next
// one "B→"; standing in C hides the next one. A town that is not listed hides both and leaves the
// name text as it was.
void ChooseMission::updateCurrHeroTownId(int townId) {
  _currTownId = townId;
  const auto prev = barPart(kBarButtons[kPrev]);
  const auto next = barPart(kBarButtons[kNext]);
  if (prev) prev->setVisible(true);
  if (next) next->setVisible(true);
  // The neighbours by place in the list, as the view pages.
  const auto here = std::find_if(m_towns.begin(), m_towns.end(), [townId](const auto& record) {
    return core::CustomObject::field(record, "id") == std::to_string(townId);
  });
  const bool listed = here != m_towns.end();
  if (!listed || here == m_towns.begin()) {
    if (prev) prev->setVisible(false);
  } else {
    setText(prev, "←" + core::CustomObject::field(*std::prev(here), "name"));
  }
  // The listed check must come first, since stepping past the end iterator is not allowed.
  if (!listed || std::next(here) == m_towns.end()) {
    if (next) next->setVisible(false);
  } else {
    setText(next, core::CustomObject::field(*std::next(here), "name") + "→");
  }
  if (const auto current = town(townId)) {
    setText(barPart("_TxtName"), "当前在" + core::CustomObject::field(*current, "name") + "副本");
  }
}

void ChooseMission::setCanUseReset(bool on) {
  if (const auto reset = barPart(kBarButtons[kReset])) reset->setVisible(on);
}

void ChooseMission::setCanUseHeroSaoDang(bool on) {
  if (const auto sweep = barPart(kBarButtons[kSweep])) sweep->setVisible(on);
}

void ChooseMission::updateResetBtnTip(const std::string& text) {
  if (m_tip) {
    if (const auto reset = barPart(kBarButtons[kReset])) m_tip->addTarget(reset, text);
  }
}

void ChooseMission::updatePower(int points, int limit) {
  const auto power =
      std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChild("_mcBuyPower"));
  if (!power) return;
  setText(power->getChildByName("_txt"), std::to_string(points) + "/" + std::to_string(limit));
  // The buy button goes by FULL_POWER and not by the limit shown in the text.
  if (const auto buy = power->getChildByName("_btn")) buy->setVisible(points < FULL_POWER);
}

// The cells point to boxes owned by the arrays, so the list is good only until the next redraw. A
// box counts as open once a record was set on it.
std::vector<ChooseMission::Cell> ChooseMission::cells(int kind) const {
  std::vector<Cell> list;
  if (kind == kNormal) {
    for (const auto& box : _missionArray) list.push_back({box.get(), box->openData() != nullptr});
  } else {
    for (const auto& box : _heroMissionList) list.push_back({box.get(), box->openData() != nullptr});
  }
  return list;
}

void ChooseMission::autoMissionId(int missionId, const std::string& label, int type, int kind) {
  // Open boxes are searched first, then all boxes of the kind. A mission found in neither moves no
  // arrow.
  if (missionId != 0 && !_openList.empty()) {
    MissionBox* target = nullptr;
    for (MissionBox* box : _openList) {
      if (box->missionId == missionId) {
        target = box;
        break;
      }
    }
    if (!target) {
      for (const Cell& cell : cells(kind)) {
        if (cell.box->missionId != missionId) continue;
        // With 101 and 102 open and 105 wanted, type 0 points at 102, the last open mission, while
        // another type points at the closed box of 105. The outer check guarantees that back() has
        // an element.
        target = type == kQuestPreselection && missionId > _openList.back()->missionId
                     ? _openList.back()
                     : cell.box;
        break;
      }
    }
    if (target) placeArrow(*target, label);
  }
  // Remembered even when no arrow was placed, because setOpenMissionType() reads it to decide
  // whether the arrow shows.
  _autoMissionId = missionId;
}

void ChooseMission::placeArrow(MissionBox& box, const std::string& label) {
  if (!_arrow) _arrow = std::make_unique<Arrow>();
  _teamMc->baseAddChild(_arrow->content());
  // Integer division turns the box's place into its page: places below ROWS * COLUMNS give page 0,
  // the next full set gives page 1.
  _teamMc->setPageIndex(box.boxId / (ROWS * COLUMNS));
  _arrow->setInfo(label);
  _arrow->setX(box.content()->x() + ARROW_X);
  _arrow->setY(box.content()->y() + ARROW_Y);
  // Only the first box of each line of five, places 0, 5, 10 and so on, gets the arrow unmirrored;
  // place 7 leaves remainder 2 and is mirrored.
  _arrow->setMirrored(box.boxId % kBoxesPerLine != 0);
}

void ChooseMission::clearArror() {
  // Takes the arrow off the grid but keeps the object, so placeArrow() can show it again.
  if (_arrow) _teamMc->baseRemoveChild(_arrow->content());
}

// Also run by the destructor, so after an explicit call the pointers are already null and their
// steps are skipped. The order matters: the tip target is found through m_bar, and the arrow and
// boxes leave the grid through _teamMc, so both are released only afterwards.
void ChooseMission::clear() {
  m_listeners.clear();
  m_barListeners.clear();
  if (m_tip) {
    if (const auto reset = barPart(kBarButtons[kReset])) m_tip->removeTarget(reset);
  }
  if (_arrow) {
    clearArror();
    _arrow->clear();
    _arrow = nullptr;
  }
  if (_teamMc) {
    clearBoxes();
    _teamMc->clear();
  }
  _teamMc = nullptr;
  m_bar = nullptr;
  m_content = nullptr;
  m_barCallbacks = {};
  m_onClose = nullptr;
  m_onBuyPower = nullptr;
  m_onStart = nullptr;
  m_onPractice = nullptr;
  m_onRefresh = nullptr;
  m_onFocusList = nullptr;
  m_mainList.clear();
  m_heroList.clear();
  m_openMain.clear();
  m_openHero = {};
  m_towns.clear();
  m_tip = nullptr;
  baseClear();
}

}  // namespace mission
