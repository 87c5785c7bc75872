/*
 * Shows the quest log and leads the player to the targets of quest links. The window reports tab
 * choices and buttons to the methods here, which draw lists from TaskData, send the give-up
 * request or start walking. WayFinding() sorts a link by its kind and hands it to an NPC walk, a
 * mission or a window. When the target lies in another town, the last step is stored as a delayed
 * action and the journey is started; that action checks the town again before it acts.
 */
#include "town/quest/QuestView.h"

#include "character/PlayerController.h"
#include "core/OperatorResult.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/DelayType.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/mvc/window/ViewNames.h"
#include "core/structure/PopUp.h"
#include "mission/ChooseMissionView.h"
#include "mission/MissionMapView.h"
#include "mission/MissionType.h"
#include "platform/core/WhileAlive.h"
#include "shell/tip/TipType.h"
#include "shell/tip/TipView.h"
#include "town/Mod_Task.h"
#include "town/NPCType.h"
#include "town/TaskData.h"
#include "town/WayFindingLink.h"
#include "town/map/TownMapView.h"
#include "town/quest/Quest.h"
#include "town/quest/QuestViewLang.h"
#include "town/screen/ScreenView.h"
#include "town/world/WorldView.h"

namespace town {

QuestView::QuestView() = default;
QuestView::~QuestView() = default;

void QuestView::show() {
  if (inStage()) return;
  if (_view->hasResource(ASSET)) {
    open();
  } else {
    loadAssets(
        ASSET, [this] { open(); }, QuestViewLang::LoadInfo());
  }
}

void QuestView::open() {
  // The window and its callbacks are set up once; later openings only put it back on the layer and
  // draw the current list.
  if (!m_quest) {
    m_quest = core::Layout::getInstance().createLayoutObject<Quest>();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_quest);
    m_quest->setOnClose([this] { hide(); });
    m_quest->setTip(&_view->tipV()->tip());
    m_quest->setOnAccepted([this] { ListAcceptedQuest(); });
    m_quest->setOnAcceptable([this] { listAcceptableQuest(); });
    m_quest->setOnAccept(
        [this](int questId, int townId, int npcId) { AcceptQuest(questId, townId, npcId); });
    m_quest->setOnAbort([this](int questId) { AbortQuest(questId); });
    m_quest->setOnDetail([this](int questId) { DetailQuest(questId); });
    m_quest->setOnWayFinding([this](const std::string& link) { WayFinding(link); });
  }
  if (!inStage()) _popupLayer->addView(self(), m_quest->content());
  refresh();
}

void QuestView::hide() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
}

void QuestView::close() { hide(); }

void QuestView::refresh() {
  if (!m_quest) return;
  if (m_quest->currentLable() == Quest::_accepted) {
    ListAcceptedQuest();
  } else {
    listAcceptableQuest();
  }
}

void QuestView::ListAcceptedQuest() {
  if (m_quest && m_quest->currentLable() == Quest::_accepted) {
    m_quest->renderAccepted(TaskData::getTaskData(0));
  }
}

void QuestView::listAcceptableQuest() {
  if (m_quest && m_quest->currentLable() == Quest::_acceptable) {
    m_quest->renderAcceptable(TaskData::getTaskData(1));
  }
}

void QuestView::DetailQuest(int questId) {
  if (m_quest) m_quest->showDetail(questId);
}

void QuestView::AcceptQuest(int, int, int beginNPCId) {
  _view->townMap()->moveToNPCAtId(beginNPCId);
}

void QuestView::AbortQuest(int questId) {
  // Registered once, at the first give-up, and reused. The list is drawn again when success is
  // reported, not when the request is sent, so the quest stays listed until then.
  if (!m_abandoned) {
    m_abandoned =
        core::DataListener(platform::whileAlive(this, [](QuestView& self) { self.refresh(); }));
    core::OperatorResult::patchOperation(core::OperatorResult::QUEST_ABANDON_SUCCESS, m_abandoned);
  }
  _data->call(Mod_Task::CanceledTask, {}, {questId});
}

int QuestView::playerTown() const { return _ctrl->playerCtrl()->townId(); }

void QuestView::WayFinding(const std::string& link) {
  if (const auto& map = _view->screen()->currentMap()) map->stopPractice();
  const WayFindingLink target = WayFindingLink::parse(link);
  // An id that is not a number becomes 0, which moveToMission() answers with a tip. A window link
  // uses the text of the id instead.
  const int id = std::atoi(target.id.c_str());
  switch (target.kind) {
    case WayFindingLink::LINK_NPC:
      // An NPC without a row has no town to walk to.
      if (const int town = NPCType::getNpc(id).townId; town > 0) moveToNpc(town, id);
      break;
    case WayFindingLink::LINK_SCENE: {
      const int town = mission::MissionType::getTownIdByMissionId(id);
      // A hero mission opens the chooser directly, with its type set before it is shown; any other
      // mission goes through moveToMission() and the walk to a portal.
      if (!mission::MissionType::isHeroMission(id)) {
        moveToMission(town, id, QuestViewLang::CurrentMissionQuest());
        break;
      }
      const auto chooser = _view->chooseMission();
      chooser->missionType = mission::ChooseMissionView::HERO;
      chooser->showWithTownId(town, id);
      break;
    }
    case WayFindingLink::LINK_UI:
      if (const auto window = core::ViewNames::findOrTip(*_view, target.id)) window->show();
      break;
    default:
      break;
  }
}

// On the town map the player walks at once, or travels first if the NPC is in another town. Off
// it, an open mission map sends the player to a near monster, and with neither map on stage
// nothing happens.
void QuestView::moveToNpc(int townId, int npcId) {
  const auto town = _view->townMap();
  if (town->inStage()) {
    if (playerTown() == townId) {
      town->moveToNPCAtId(npcId);
      return;
    }
    // The walk is stored before the journey starts, so it is in place on arrival. From town 1 to
    // an NPC of town 3, it runs only if the player is then in town 3; ending up elsewhere drops
    // it.
    _view->delayExecute(core::DelayType::WayFinding,
                        platform::whileAlive(this, [townId, npcId](QuestView& self) {
                          if (self.playerTown() == townId) {
                            self._view->townMap()->moveToNPCAtId(npcId);
                          }
                        }));
    _view->world()->autoEnterTown(playerTown(), townId);
    return;
  }
  if (_view->missionMap()->inStage()) _view->missionMap()->gotoNearMonster();
}

void QuestView::moveToMission(int townId, int missionId, const std::string& info) {
  if (missionId == 0) {
    _view->showTip(QuestViewLang::MissionNotFind(), std::nullopt, shell::TipType::FAILURE);
    return;
  }
  // Unlike moveToNpc(), this also turns to the mission map when neither map is on stage.
  if (_view->missionMap()->inStage() || !_view->townMap()->inStage()) {
    _view->missionMap()->gotoNearMonster();
    return;
  }
  const bool hero = mission::MissionType::isHeroMission(missionId);
  // The text is captured by value because this may run after the caller's string is gone. The
  // chooser gets the mission before the walk begins, and the hero flag is passed on to
  // moveToPortal().
  const auto toPortal = [this, missionId, info, hero] {
    _view->chooseMission()->autoMissionId(missionId, info);
    _view->townMap()->moveToPortal(hero);
  };
  if (playerTown() == townId) {
    // With the chooser already open in the right town, the player stays where they are.
    if (!_view->chooseMission()->inStage()) toPortal();
    return;
  }
  // The same order as for an NPC: store the last step, then travel, then compare the town before
  // walking to the portal.
  _view->delayExecute(core::DelayType::MoveToPortal,
                      platform::whileAlive(this, [townId, toPortal](QuestView& self) {
                        if (self.playerTown() == townId) toPortal();
                      }));
  _view->world()->autoEnterTown(playerTown(), townId);
}

}  // namespace town

namespace core {

std::shared_ptr<town::QuestView> View::Quest() { return createObject<town::QuestView>(); }

}  // namespace core
