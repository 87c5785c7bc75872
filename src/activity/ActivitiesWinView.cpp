/*
 * Shows the activities window and fills its tabs from three sources: the daily rows come from the
 * strip's entries, the timed rows from the player data, and the family panel is handed in through
 * renderFamilyAct. The first opening patches in two data listeners that later openings reuse,
 * while the layout is made anew after a close, so the drawing methods check for a layout first. A
 * join from a timed row comes back through joinTimeAct, which either switches to the family tab or
 * closes the window and runs the action its table lists for the id.
 */
#include "activity/ActivitiesWinView.h"

#include <algorithm>
#include <vector>

#include "activity/ActiveData.h"
#include "activity/ActivitiesView.h"
#include "activity/ActivitiesWin.h"
#include "character/Mod_Player.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "escort/TakeBibleRoadView.h"
#include "familywar/FamilyFuncListView.h"
#include "familywar/FamilyWarActivityEnum.h"
#include "formation/dantiao/DanTiaoView.h"
#include "hud/FunctionType.h"
#include "hud/guide/GuideView.h"
#include "platform/core/WhileAlive.h"
#include "timedevent/MengYanView.h"
#include "timedevent/WorldBossMapView.h"
#include "timedevent/WorldBossMapViewLang.h"

namespace activity {

namespace {

constexpr const char* kLoading = "加载活动资源";

// The family war's sign-up and fights: their action lies on the family tab's war row.
constexpr int kFamilyTabIds[] = {3, 5, 7, 9, 11, 13};

// What a join does after the window has closed, for a group of activity ids.
struct Join {
  // An id belongs in one group only, because joinTimeAct runs the first group that lists it.
  std::vector<int> ids;
  void (*run)(core::View& view, int actParam);
};

const std::vector<Join>& joins() {
  static const std::vector<Join> table{
      {{1, 2, 24, 25, 26, 27},
       [](core::View& view, int param) {
         // A parameter of -1 means there is no town to go to, so the player gets the closed tip
         // instead.
         if (param != -1) {
           view.bossMap()->gotoBossTown(param);
         } else {
           view.showTip(timedevent::WorldBossMapViewLang::BossClose());
         }
       }},
      {{4, 6, 8, 10, 12},
       [](core::View& view, int) {
         view.familyFuncList()->operate(familywar::FamilyWarActivityEnum::BETTING);
       }},
      {{14, 15, 16, 17}, [](core::View& view, int) { view.mengYan()->switchSelf(); }},
      {{18, 19, 20, 21, 22, 23}, [](core::View& view, int) { view.dantiao()->show(); }},
      {{28}, [](core::View& view, int) { ActivitiesView::openByName(view, "dragon", false); }},
      {{29, 30}, [](core::View& view, int) { view.takeBibleRoad()->show(); }},
  };
  return table;
}

bool listed(const auto& keys, const auto& key) {
  return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

}  // namespace

const std::map<std::string, std::string, std::less<>>& ActivitiesWinView::infos() {
  static const std::map<std::string, std::string, std::less<>> table{
      {hud::FunctionType::TakeBibleActivity,
       "每日11:30-12:30、19:30-20:30，取经打劫均有双倍奖励！"}};
  return table;
}

ActivitiesWinView::ActivitiesWinView() = default;
ActivitiesWinView::~ActivitiesWinView() = default;

void ActivitiesWinView::show() {
  // A window already shown needs no loading; open then keeps its layout and only refreshes the
  // contents.
  if (inStage()) {
    open();
    return;
  }
  loadAssets(
      ActivitiesWin::ASSET, [this] { open(); }, kLoading);
}

void ActivitiesWinView::open() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<ActivitiesWin>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnJoinTimeAct([this](int actId, int actParam) { joinTimeAct(actId, actParam); });
    m_layout->visibleTimeAct(visibleTimeAct);
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    // The listeners outlive the layout, so they are made and patched in at the first opening only.
    if (!m_onTimeList) {
      m_onTimeList = core::DataListener(
          platform::whileAlive(this, [](ActivitiesWinView& self) { self.renderTimeAct(); }));
      m_onTimeChange = core::DataListener(
          platform::whileAlive(this, [](ActivitiesWinView& self) { self.checkUpdate(); }));
      _data->patch(character::Mod_Player::TIME_ACTIVITY, m_onTimeList);
      _data->patch(character::Mod_Player::TIME_ACTIVITY_UPDATE, m_onTimeChange);
    }
  }
  // The window has to be on the layer before update runs below, since update returns at once while
  // the window is not in stage.
  if (!inStage()) {
    _popupLayer->addView(self(), m_layout->content());
    _view->center(sign(), m_layout->content());
  }
  renderTimeAct();
  _view->familyFuncList()->show();
  if (visibleTimeAct) _data->call(character::Mod_Player::REQ_TIME_ACTIVITY, {});
  update();
}

void ActivitiesWinView::renderTimeAct() {
  if (m_layout) m_layout->renderTimeAct(_data->active()->timeActivityList);
}

void ActivitiesWinView::update() {
  if (!m_layout || !inStage()) return;
  const IActivities::Entries* entries = _view->activities()->addActivityData();
  if (entries == nullptr) return;
  std::vector<DailyActivity> rows;
  for (const auto& [key, entry] : *entries) {
    if (listed(ActivitiesView::SHOW_LIST, key)) continue;
    DailyActivity row{entry, {}};
    // The info line goes by the entry's key, whereas the ranking below goes by its type.
    if (const auto info = infos().find(key); info != infos().end()) row.info = info->second;
    rows.push_back(std::move(row));
  }
  // Glowing entries first; within each group the strip's priority order.
  const auto& priority = hud::FunctionType::SortActivites();
  // A type absent from the priority list ranks at the list's length, so it comes after the listed
  // types of its group.
  const auto rank = [&priority](const DailyActivity& row) {
    return std::find(priority.begin(), priority.end(), row.entry.type) - priority.begin();
  };
  // A glowing entry of rank 3 still precedes a plain one of rank 0; entries equal in both keep the
  // order of the source.
  std::stable_sort(rows.begin(), rows.end(), [&rank](const auto& a, const auto& b) {
    if (a.entry.hasEff != b.entry.hasEff) return a.entry.hasEff;
    return rank(a) < rank(b);
  });
  m_layout->renderDailyAct(rows);
  _view->guide()->showDelayTip(*this);
}

void ActivitiesWinView::checkUpdate() {
  if (inStage()) renderTimeAct();
}

void ActivitiesWinView::renderFamilyAct(const platform::DisplayObjectPtr& panel) {
  if (m_layout) m_layout->renderFamilyAct(panel);
}

void ActivitiesWinView::joinTimeAct(int actId, int actParam) {
  if (listed(kFamilyTabIds, actId)) {
    if (m_layout) m_layout->showWitchType(ActivitiesWin::ACT_TYPE_FAMILY);
    return;
  }
  // The layout is dropped here, so the actions below work from the view and the parameter alone.
  // An id in no group just closes the window.
  close();
  for (const Join& join : joins()) {
    if (listed(join.ids, actId)) {
      join.run(*_view, actParam);
      return;
    }
  }
}

void ActivitiesWinView::close() {
  leaveWindowLayer();
  clear();
}

// Also clears the family list, which open shows along with the window.
void ActivitiesWinView::clear() {
  _view->cancelCenter(sign());
  dropLayout(m_layout);
  _view->familyFuncList()->clear();
}

}  // namespace activity

namespace core {

std::shared_ptr<activity::ActivitiesWinView> View::activitiesWin() {
  return createObject<activity::ActivitiesWinView>();
}

}  // namespace core
