/*
 * Shows the family activity list inside the activities window and carries out what its buttons ask
 * for. show() starts loading the panel and requests the family detail and war status; update()
 * then composes a row per activity and hands it to deliver(). Rows go straight to a panel on stage
 * and otherwise wait in `m_pending`. Clicks come back through onStartActivity(), which opens
 * another window or, for the war, runs an operation and closes the list.
 */
#include "familywar/FamilyFuncListView.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "activity/ActivitiesWinView.h"
#include "activity/HuoDongType.h"
#include "character/PlayerData.h"
#include "commerce/FamilyShopView.h"
#include "core/CustomObject.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/utils/Lang.h"
#include "family/Family.h"
#include "family/Mod_Family.h"
#include "familywar/ActivityType.h"
#include "familywar/ActivityTypeLang.h"
#include "familywar/CliffordView.h"
#include "familywar/DonateView.h"
#include "familywar/FamilyFuncList.h"
#include "familywar/FamilyFuncListController.h"
#include "familywar/FamilyFuncListViewLang.h"
#include "familywar/FamilyIncenseView.h"
#include "familywar/FamilyWarController.h"
#include "launcher/URI.h"

namespace familywar {

namespace {

using Lang = FamilyFuncListViewLang;

// The war row of one standing in a phase: title (with the round's name for a fight), label,
// action, and whether the picture is the one of a war under way.
struct WarRowView {
  // Texts are held as functions, so the constants below can be constexpr and the wording is
  // fetched when a row is composed.
  std::string (*title)();
  bool roundName;
  std::string (*label)();
  // Tells the row whether to show its button. The click itself goes by
  // FamilyFuncListData::getFlag(), so both tables have to agree for each phase and standing.
  int action;
  // Picks the "FamilyWaring" picture; if false, the row shows the picture named after its sign.
  bool waring;
};
// The rows of a group of phases for a family not signed up, signed up and out, and signed up
// and still in.
struct WarPhaseRows {
  std::vector<int> phases;
  WarRowView notSigned;
  WarRowView signedOut;
  WarRowView stillIn;
};

constexpr WarRowView kNoWar{&Lang::WarNoSignUp, false, &Lang::NoOpen, ActivityRow::Action_Invalid,
                            false};
constexpr WarRowView kLookNotSigned{&Lang::WarNoSignUp, false, &Lang::LookWar,
                                    ActivityRow::Action_Look, true};
constexpr WarRowView kLookOut{&Lang::WarFail, false, &Lang::LookWar, ActivityRow::Action_Look,
                              true};
constexpr WarRowView kIntoWar{&Lang::WarStart, true, &Lang::IntoWar, ActivityRow::Action_Into_War,
                              true};

// Phase 2 is kept apart from the later fights because a signed family may enter whatever
// `isWinner` says. From phase 4 on, a family that is out can just look.
const std::vector<WarPhaseRows>& warPhaseRows() {
  static const std::vector<WarPhaseRows> rows{
      {{-1}, kNoWar, kNoWar, kNoWar},
      {{0},
       {&Lang::WarSignUping, false, &Lang::SignUp, ActivityRow::Action_Sign, false},
       {&Lang::WarHadSignUp, false, &Lang::HadSignUp, ActivityRow::Action_Invalid, false},
       {&Lang::WarHadSignUp, false, &Lang::HadSignUp, ActivityRow::Action_Invalid, false}},
      {{1},
       {&Lang::WarNoSignUp, false, &Lang::LookWar, ActivityRow::Action_Look, false},
       {&Lang::WarHadSignUp, false, &Lang::LookWar, ActivityRow::Action_Look, false},
       {&Lang::WarHadSignUp, false, &Lang::LookWar, ActivityRow::Action_Look, false}},
      {{3, 5, 7, 9},
       kLookNotSigned,
       kLookOut,
       {&Lang::WarWin, false, &Lang::LookWar, ActivityRow::Action_Look, true}},
      {{2}, kLookNotSigned, kIntoWar, kIntoWar},
      {{4, 6, 8, 10}, kLookNotSigned, kLookOut, kIntoWar},
  };
  return rows;
}

// A phase outside the tournament's shows as no war: no button, nothing to send.
const WarRowView& warRowView(const FamilyFuncListData& status) {
  // The references returned point into the static table or at a constant, so they stay valid after
  // the call.
  for (const WarPhaseRows& group : warPhaseRows()) {
    if (std::find(group.phases.begin(), group.phases.end(), status.state) == group.phases.end()) {
      continue;
    }
    if (!status.isSign) return group.notSigned;
    return status.isWinner ? group.stillIn : group.signedOut;
  }
  return kNoWar;
}

// The window each activity's button opens; the war row operates instead.
struct ActivityWindow {
  const char* sign;
  void (*show)(core::View& view);
};
constexpr ActivityWindow kActivityWindows[] = {
    {ActivityType::FamilyClifford, [](core::View& view) { view.clifford()->show(); }},
    {ActivityType::FamilyDonate, [](core::View& view) { view.donate()->show(); }},
    {ActivityType::FamilyIncense, [](core::View& view) { view.familyIncense()->show(); }},
    {ActivityType::FamilyShop, [](core::View& view) { view.familyshop()->show(); }},
};

ActivityRow labelled(const char* sign, std::string label) {
  ActivityRow row;
  row.sign = sign;
  row.isStart = ActivityRow::START_LABEL;
  row.btnLabel = std::move(label);
  return row;
}

}  // namespace

// Both requests in show() use this one listener, so update() has to cope with either reply
// arriving first.
FamilyFuncListView::FamilyFuncListView() : m_refresh([this] { update(); }) {}
FamilyFuncListView::~FamilyFuncListView() = default;

bool FamilyFuncListView::inStage() const {
  // The panel sits inside the activities window, so being on stage is judged by its content having
  // a parent.
  return m_panel && m_panel->content() && m_panel->content()->parent() != nullptr;
}

void FamilyFuncListView::show() {
  // Rows left from an earlier opening are thrown away before the new requests can add fresh ones.
  m_pending.clear();
  if (inStage()) return;
  loadAssets(
      FamilyFuncList::ASSET, [this] { build(); }, Lang::LoadingNow());
  family::Family::Detail(_data->player()->roleInfo.familyid, m_refresh);
  _ctrl->familyWarCtrl()->hookWarScene();
  _data->call(family::Mod_Family::FamilyWarStatusRequest, m_refresh);
}

void FamilyFuncListView::build() {
  if (!m_panel) {
    m_panel = core::Layout::getInstance().createLayoutObject<FamilyFuncList>();
    m_panel->setActivityUrl(launcher::URI::activityUrl());
    m_panel->setOnStartActivity(
        [this](const std::string& sign, const ActivityRow&) { onStartActivity(sign); });
    // Must come before defaultFction(): until then the panel keeps the rows and builds its
    // displays from them.
    if (!m_pending.empty()) m_panel->setActivityList(m_pending);
    m_panel->defaultFction();
  }
  // If the activities window has gone by the time the movie is loaded, the panel stays unattached
  // and the update below fills `m_pending`.
  if (const auto window = _view->activitiesWin(); window->inStage()) {
    window->renderFamilyAct(m_panel->content());
  }
  update();
}

void FamilyFuncListView::update() {
  deliver(labelled(ActivityType::FamilyDonate, Lang::GoDonate()));

  const std::int64_t used = _data->player()->familyIncenseTimes;
  ActivityRow incense =
      labelled(ActivityType::FamilyIncense, used == 0 ? Lang::GoParticipate() : Lang::TodayOver());
  // One turn a day: unused gives 1 left with the button shown, used once gives 0 and hides it.
  incense.explain = core::Lang::sprintf(ActivityTypeLang::FamilyIncenseExplain(), 1 - used);
  if (used != 0) incense.action = ActivityRow::Action_Invalid;
  deliver(std::move(incense));

  const family::FamilyPtr own = family::Family::SelfFamily();
  // The rows above need just the player. Until the own family is known, the remaining three are
  // not sent and keep what they show.
  if (!own) return;
  const int turns = own->cliffordNumLeft();
  ActivityRow clifford = labelled(ActivityType::FamilyClifford,
                                  turns == 0 ? Lang::TodayOver() : Lang::GoParticipate());
  clifford.explain = core::Lang::sprintf(ActivityTypeLang::FamilyCliffordExplain(), turns);
  // With 3 turns left the row says 3 and keeps its button; with 0 it reads as over for today and
  // loses it.
  if (turns == 0) clifford.action = ActivityRow::Action_Invalid;
  deliver(std::move(clifford));

  deliver(labelled(ActivityType::FamilyShop, Lang::GotoShop()));
  deliver(warRow());
}

ActivityRow FamilyFuncListView::warRow() const {
  const auto status = _ctrl->familyFuncList()->ownData;
  const WarRowView& shown = warRowView(*status);
  ActivityRow row = labelled(ActivityType::FamilyWar, shown.label());
  row.explain = ActivityTypeLang::FamilyWarExplain();
  const auto& schedule = activity::HuoDongType::getHuoDone(activity::HuoDongType::ID_SIGN);
  // The opening days and times are joined directly, with nothing put between them.
  row.info = core::Lang::sprintf(ActivityTypeLang::FamilyWarInfo(),
                                 core::CustomObject::field(schedule, "opendaysStr") +
                                     core::CustomObject::field(schedule, "opentimesStr"));
  // Fight titles have a place for the round's name: phase 4 puts in the War8 text. A phase without
  // a name puts in an empty text.
  if (shown.roundName) {
    const auto name = FamilyFuncListData::warNames.find(status->state);
    row.textTile = core::Lang::sprintf(
        shown.title(), name == FamilyFuncListData::warNames.end() ? "" : name->second);
  } else {
    row.textTile = shown.title();
  }
  row.action = shown.action;
  if (shown.waring) row.icon = "FamilyWaring";
  return row;
}

void FamilyFuncListView::deliver(ActivityRow row) {
  if (inStage()) {
    m_panel->setActivityList({row});
    return;
  }
  // One row is kept per sign, the latest replacing the earlier, so several updates before the
  // panel is up do not pile up.
  const auto same = std::find_if(m_pending.begin(), m_pending.end(),
                                 [&](const ActivityRow& kept) { return kept.sign == row.sign; });
  if (same != m_pending.end()) {
    *same = std::move(row);
  } else {
    m_pending.push_back(std::move(row));
  }
}

void FamilyFuncListView::onStartActivity(const std::string& sign) {
  // The war is decided from the status at the moment of the click, not from the row that was
  // drawn, which may be older.
  if (sign == ActivityType::FamilyWar) {
    operate(_ctrl->familyFuncList()->ownData->getFlag());
    return;
  }
  for (const ActivityWindow& opens : kActivityWindows) {
    // `sign` is a std::string, so this compares the text and not the pointers. A sign missing from
    // the table opens nothing.
    if (opens.sign == sign) opens.show(*_view);
  }
}

void FamilyFuncListView::operate(int flag) {
  _ctrl->familyWarCtrl()->operate(flag);
  // Closing drops the panel while its click is still being handled; the row and the panel work on
  // copies of their handlers for this reason.
  close();
}

void FamilyFuncListView::close() {
  leaveWindowLayer();
  clear();
}

// `m_pending` is left alone here, as the next show() empties it.
void FamilyFuncListView::clear() { dropLayout(m_panel); }

}  // namespace familywar

namespace core {

std::shared_ptr<familywar::FamilyFuncListView> View::familyFuncList() {
  return createObject<familywar::FamilyFuncListView>();
}

}  // namespace core
