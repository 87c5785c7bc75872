#include "core/mvc/Data.h"

#include <memory>
#include <stdexcept>

#include "activity/Mod_FindBack.h"
#include "activity/Mod_Gift.h"
#include "activity/Mod_LoginGift.h"
#include "challenge/Mod_SaoDang.h"
#include "challenge/Mod_SuperSport.h"
#include "challenge/Mod_Tower.h"
#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "chat/Mod_Chat.h"
#include "chat/Mod_Friend.h"
#include "chat/Mod_Mail.h"
#include "commerce/Mod_Rank.h"
#include "core/protocols/Mod_Time.h"
#include "core/utils/TimeData.h"
#include "escort/Mod_Take_Bible.h"
#include "family/Mod_Family.h"
#include "familywar/Mod_FamilyWar.h"
#include "fatecard/Mod_MingPai.h"
#include "fatecard/Mod_SwapCard.h"
#include "formation/Mod_DanTiao.h"
#include "formation/Mod_Deploy.h"
#include "hud/Mod_GuideTip.h"
#include "launcher/URI.h"
#include "loot/Mod_Chess.h"
#include "loot/Mod_Dragon.h"
#include "mission/Mod_Mission.h"
#include "progress/Mod_HeLuo.h"
#include "progress/Mod_MiJi.h"
#include "timedevent/Mod_Boss.h"
#include "timedevent/Mod_MengYan.h"
#include "town/Mod_Npc.h"
#include "town/Mod_Task.h"
#include "town/Mod_Town.h"

namespace core {

namespace {

// Made and destroyed at the engine's word (startup, shutdown), not by the static
// destructors at exit, whose order among the objects it uses is not known.
Data*& instanceSlot() {
  static Data* instance = nullptr;
  return instance;
}

using RegisterFn = void (*)(Data&);

// The order in which the tables bind their replies; it decides the order of the handlers of
// shared reply numbers.
constexpr RegisterFn kRegistrationOrder[] = {
    &chat::Mod_Chat::registerHandlers,
    &character::Mod_Player::registerHandlers,
    &town::Mod_Town::registerHandlers,
    &mission::Mod_Mission::registerHandlers,
    &town::Mod_Npc::registerHandlers,
    &formation::Mod_Deploy::registerHandlers,
    &town::Mod_Task::registerHandlers,
    &character::Mod_Home::registerHandlers,
    &fatecard::Mod_MingPai::registerHandlers,
    &fatecard::Mod_SwapCard::registerHandlers,
    &timedevent::Mod_Boss::registerHandlers,
    &escort::Mod_Take_Bible::registerHandlers,
    &chat::Mod_Friend::registerHandlers,
    &formation::Mod_DanTiao::registerHandlers,
    &challenge::Mod_SuperSport::registerHandlers,
    &challenge::Mod_SaoDang::registerHandlers,
    &activity::Mod_Gift::registerHandlers,
    &hud::Mod_GuideTip::registerHandlers,
    &challenge::Mod_Tower::registerHandlers,
    &family::Mod_Family::registerHandlers,
    &familywar::Mod_FamilyWar::registerHandlers,
    &chat::Mod_Mail::registerHandlers,
    &commerce::Mod_Rank::registerHandlers,
    &loot::Mod_Dragon::registerHandlers,
    &Mod_Time::registerHandlers,
    &progress::Mod_HeLuo::registerHandlers,
    &timedevent::Mod_MengYan::registerHandlers,
    &loot::Mod_Chess::registerHandlers,
    &progress::Mod_MiJi::registerHandlers,
    &activity::Mod_FindBack::registerHandlers,
    &activity::Mod_LoginGift::registerHandlers,
};

}  // namespace

Data::Data(platform::Loop& loop) : DataBase(loop) {}

Data::~Data() = default;

Data& Data::getInstance(platform::Loop& loop) {
  auto& slot = instanceSlot();
  if (!slot) slot = new Data(loop);
  return *slot;
}

Data& Data::getInstance() {
  auto& slot = instanceSlot();
  if (!slot) throw std::logic_error("Data is made with the loop first");
  return *slot;
}

bool Data::hasInstance() { return instanceSlot() != nullptr; }

void Data::destroyInstance() {
  delete instanceSlot();
  instanceSlot() = nullptr;
}

void Data::init(View* view, Controller* ctrl) {
  DataBase::init(view, ctrl);
  registerTables();
  setDomainName(launcher::URI::domainName());
  connect(launcher::URI::ip(), launcher::URI::port());
}

void Data::registerTables() {
  for (RegisterFn registerTable : kRegistrationOrder) registerTable(*this);
}

SuperSubBasePtr Data::createObject(const ClassDef& classDef) {
  return createObjectBase(classDef, classDescription(classDef, "Data"), _view, _ctrl, this);
}

SuperSubBasePtr Data::callGetter(const std::string& getterName) {
  if (getterName == "time") return time();
  if (getterName == "player") return player();
  return nullptr;
}

std::shared_ptr<TimeData> Data::time() { return createObject<TimeData>(); }

std::shared_ptr<character::PlayerData> Data::player() {
  return createObject<character::PlayerData>();
}

}  // namespace core
