/*
 * Takes an NPC dialog from its request to the services behind its links. show() asks for the NPC's
 * events, and the answer runs through onEventList() and drawWhenLoaded() to draw(), which builds
 * the dialog once, refills it and opens it. The dialog reports back through callbacks: accepting
 * or completing a quest sends a request and redraws through refresh(), while a service link runs
 * its service and closes the dialog. npcId has to be set before show(), because the request, the
 * drawing and the services read it. m_refresh tells the next draw() that it is a redraw.
 */
#include "town/npc/NPCDialogView.h"

#include <map>

#include "chat/ChatView.h"
#include "commerce/ShopView.h"
#include "core/CustomObject.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/DelayType.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "crafting/PetRecruitPhoneView.h"
#include "familywar/FamilyGuardView.h"
#include "familywar/FamilyIncenseView.h"
#include "familywar/FamilyWarBettingView.h"
#include "familywar/FamilyWarMapView.h"
#include "hud/FunctionType.h"
#include "hud/guide/GuideView.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/WareHouseView.h"
#include "launcher/URI.h"
#include "platform/core/WhileAlive.h"
#include "progress/HeLuoData.h"
#include "scene/AssetPath.h"
#include "town/Mod_Npc.h"
#include "town/NPCType.h"
#include "town/NpcController.h"
#include "town/QuestRequests.h"
#include "town/QuestType.h"
#include "town/WayFindingLink.h"
#include "town/map/TownMapView.h"
#include "town/npc/KeysView.h"
#include "town/npc/NPCDialog.h"
#include "town/npc/NPCDialogViewLang.h"

namespace town {

namespace {

std::string portraitUrl(const std::string& sign) {
  // An empty sign gives an empty address, so no path is built for a picture without a name.
  if (sign.empty()) return {};
  return scene::AssetPath::join(launcher::URI::assetsUrl() + "icons/npc_dialog/", sign,
                                launcher::URI::MOVIE_SUFFIX);
}

}  // namespace

NPCDialogView::NPCDialogView() = default;
NPCDialogView::~NPCDialogView() = default;

void NPCDialogView::show() {
  if (npcId == NPCType::FAMILY_GUARD) {
    drawWhenLoaded();
    return;
  }
  // One listener is made at the first request and used again for later ones. whileAlive keeps an
  // answer from reaching a view that is already gone.
  if (!m_eventList) {
    m_eventList = core::DataListener(
        platform::whileAlive(this, [](NPCDialogView& self) { self.onEventList(); }));
  }
  _data->call(Mod_Npc::ShowEventList, m_eventList, {npcId}, false);
}

void NPCDialogView::close() {
  // The level-up effect below is triggered even when there is no layer to leave.
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  _view->triggerDelayed({core::DelayType::LevelUp});
}

void NPCDialogView::onEventList() {
  // A late answer for an NPC talked to before draws nothing.
  if (_data->npc()->_npcId == npcId) drawWhenLoaded();
}

// Drawing needs the dialog's movie, so it waits for the load if the resource is not there yet. The
// load callback captures the view, not the NPC: draw() works with the npcId set when the load
// ends.
void NPCDialogView::drawWhenLoaded() {
  if (_view->hasResource(NPCDialog::ASSET)) {
    draw();
  } else {
    loadAssets(
        NPCDialog::ASSET, [this] { draw(); }, NPCDialogViewLang::LoadInfo());
  }
}

void NPCDialogView::draw() {
  // The callbacks are bound once and refer to this view rather than to an NPC, so the same dialog
  // serves later NPCs by being refilled below.
  if (!m_dialog) {
    m_dialog = core::Layout::getInstance().createLayoutObject<NPCDialog>();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_dialog);
    m_dialog->setOnAccept([this](int questId) { onAccept(questId); });
    m_dialog->setOnClose([this] { close(); });
    m_dialog->setOnComplete([this](int questId) { onComplete(questId); });
    m_dialog->setOnFeature([this](const NpcData::Event& event) { onFeature(event); });
  }
  const bool guardian = npcId == NPCType::FAMILY_GUARD;
  m_dialog->setNpcId(npcId);
  // show() sends no request for the guardian, so the list held in the NPC data is not its own and
  // an empty one is passed instead.
  m_dialog->setData(guardian ? std::vector<NpcData::EventPtr>{} : _data->npc()->getNpcEventList());
  _view->guide()->closeNpcTip(npcId);
  // The guardian keeps the npcName and npcSign set by the caller; for other NPCs the table
  // supplies name, line and sign, and npcSign is overwritten.
  if (guardian) {
    m_dialog->setNpcName(npcName);
    m_dialog->setNpcMsg(GUARDIAN_GREETING);
  } else {
    const NPCType::Npc& npc = NPCType::getNpc(npcId);
    m_dialog->setNpcName(npc.field("funcName"));
    m_dialog->setNpcMsg(npc.field("dialog"));
    npcSign = npc.field("Head");
  }
  m_dialog->setNpcIcon(portraitUrl(npcSign));
  // The flag is cleared first so that it counts for one drawing only. With a quest still to do the
  // dialog is opened or stays open; with none it closes if it is on stage. If the player has
  // already closed it, nothing more happens and close() is not run a second time.
  if (m_refresh) {
    m_refresh = false;
    if (_data->npc()->hasQuestToDO()) {
      open();
      m_dialog->show();
    } else if (inStage()) {
      close();
    }
    return;
  }
  open();
  m_dialog->show();
  _view->guide()->showDelayTip(*this);
}

void NPCDialogView::open() {
  // A redraw of an open dialog must not add it to the layer again.
  if (!inStage()) _popupLayer->addView(self(), m_dialog->content());
}

void NPCDialogView::refresh() {
  // Set before show(), because for the guardian with its movie loaded the drawing happens inside
  // that call.
  m_refresh = true;
  show();
}

void NPCDialogView::onAccept(int questId) {
  m_currentQuest = questId;
  // The quest id travels in the callback, so the answer is handled for this quest even if
  // m_currentQuest has changed by then.
  QuestRequests::accept(
      *_data, npcId, questId,
      platform::whileAlive(this, [questId](NPCDialogView& self) { self.accepted(questId); }));
}

void NPCDialogView::questChatLine(const std::string& text, int questId) {
  constexpr std::uint32_t kQuestLineColour = 0xFFF200;
  const std::string name = core::CustomObject::field(QuestType::getQuest(questId), "name");
  _view->chat()->addSystemMessage(core::Lang::sprintf(text, name), kQuestLineColour);
}

void NPCDialogView::accepted(int questId) {
  questChatLine(NPCDialogViewLang::QuestAccepted(), questId);
  refresh();
  // Only OpenQiShu is acted on here; any other follow-up goes straight on to the map's notice.
  if (WayFindingLink::followUp(questId, QuestType::getQuest(questId)) ==
      WayFindingLink::FollowUp::OpenQiShu) {
    hud::FunctionType::open(hud::FunctionType::QiShu);
    _view->toolbar()->triggerOpenFunction();
  }
  _view->townMap()->showQuestAdd();
}

void NPCDialogView::onComplete(int questId) {
  m_currentQuest = questId;
  // The chat line and the map's notice hang on the answer; the redraw and the goal chain step
  // below are not part of that callback.
  QuestRequests::submit(*_data, npcId, questId,
                        platform::whileAlive(this, [questId](NPCDialogView& self) {
                          self.questChatLine(NPCDialogViewLang::QuestCompleted(), questId);
                          self._view->townMap()->showQuestOk();
                        }));
  refresh();
  // The quest that lets the goal chain show on reaching its opening level.
  constexpr int kGoalChainQuest = 3;
  if (questId == kGoalChainQuest) {
    // Set before updateHeLuo(), so that the toolbar update runs with the new value.
    _data->heLuo()->canShow = true;
    _view->toolbar()->updateHeLuo();
  }
}

void NPCDialogView::onFeature(const NpcData::Event& event) {
  using Service = void (NPCDialogView::*)(const NpcData::Event&);
  // Both shop types share openShop(), which hands the type on to tell them apart. A type without
  // an entry runs no service, yet the dialog still closes.
  static const std::map<int, Service> kServices{
      {NpcData::EVENT_SHOP, &NPCDialogView::openShop},
      {NpcData::EVENT_RANDOM_SHOP, &NPCDialogView::openShop},
      {NpcData::EVENT_STORAGE, &NPCDialogView::openWareHouse},
      {NpcData::EVENT_MINGPAI, &NPCDialogView::fateCardTip},
      {NpcData::EVENT_NEWPLAYERKEY, &NPCDialogView::openKeys},
      {NpcData::EVENT_PETRECRUIT, &NPCDialogView::openPetRecruit},
      {NpcData::EVENT_FAMILY_INCENSE, &NPCDialogView::openFamilyIncense},
      {NpcData::EVENT_FAMILY_SIGN, &NPCDialogView::familyOperate},
      {NpcData::EVENT_FAMILY_WAR_SCENE, &NPCDialogView::enterFamilyWar},
      {NpcData::EVENT_FAMILY_WAR_GUESS, &NPCDialogView::openFamilyWarBetting},
      {NpcData::EVENT_FAMILY_GUARD_LEVEL_UP, &NPCDialogView::openFamilyGuard},
  };
  const auto service = kServices.find(event.EventType);
  if (service != kServices.end()) (this->*service->second)(event);
  close();
}

void NPCDialogView::openShop(const NpcData::Event& event) {
  const auto shop = _view->shop();
  // The shop view gets its NPC, id and type before show(), as they describe which shop is meant.
  shop->shopNpcId = npcId;
  shop->shopId = event.Id;
  shop->shopType = event.EventType;
  shop->show();
}

void NPCDialogView::openWareHouse(const NpcData::Event&) {
  // This is the same field that onEventList() compares with npcId.
  _data->npc()->_npcId = npcId;
  _view->wareHouse()->show();
}

void NPCDialogView::fateCardTip(const NpcData::Event&) { _view->showTip(FATE_CARD_TIP); }

void NPCDialogView::openKeys(const NpcData::Event&) {
  _data->npc()->_npcId = npcId;
  _view->keys()->show();
}

void NPCDialogView::openPetRecruit(const NpcData::Event&) { _view->petRecruitPhone()->show(); }

void NPCDialogView::openFamilyIncense(const NpcData::Event&) { _view->familyIncense()->show(); }
void NPCDialogView::openFamilyGuard(const NpcData::Event&) { _view->familyGuard()->show(); }

// The server's 147 names the war scene's town; the scene view enters it.
void NPCDialogView::enterFamilyWar(const NpcData::Event& event) {
  // The callback holds a copy of _view instead of this object, so it does not depend on this
  // dialog view still existing when it runs.
  _ctrl->npcCtrl()->familyOperate(npcId, event, [view = _view] { view->familyWarMap()->create(); });
}

void NPCDialogView::familyOperate(const NpcData::Event& event) {
  _data->call(Mod_Npc::FamilyOperate, {}, {npcId, event.Id, event.EventType}, false);
}

void NPCDialogView::openFamilyWarBetting(const NpcData::Event& event) {
  // Hooked before the request goes out, since familyOperate() passes no callback that could do it
  // afterwards.
  _view->familyWarBetting()->hookBracket();
  familyOperate(event);
}

}  // namespace town

namespace core {

std::shared_ptr<town::NPCDialogView> View::npcDialog() {
  return createObject<town::NPCDialogView>();
}

}  // namespace core
