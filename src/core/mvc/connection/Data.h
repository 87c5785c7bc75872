#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/mvc/connection/DataBase.h"
#include "core/mvc/connection/DataCallback.h"
#include "core/mvc/declarations.h"

namespace challenge {
class SaoDangData;
}
namespace challenge::tower {
class TowerData;
}
namespace challenge::arena {
class SuperSportData;
}
namespace escort {
class TakeBibleData;
}
namespace chat {
class ChatData;
class FriendData;
class MailData;
}  // namespace chat
namespace character {
class OtherPlayerData;
class PetData;
class PlayerData;
}  // namespace character
namespace formation {
class DeployData;
}
namespace items {
class ItemData;
}
namespace activity {
class ActiveData;
class GiftData;
}  // namespace activity
namespace activity {
class FindBackData;
class LoginGiftData;
}  // namespace activity
namespace town {
class NpcData;
class MapData;
class TaskData;
}  // namespace town
namespace formation {
class DanTiaoData;
}
namespace mission {
class MissionData;
}
namespace progress {
class HeLuoData;
class MiJiData;
class QiShuData;
}  // namespace progress
namespace hud {
class EventQueueData;
class GuideData;
}  // namespace hud

namespace crafting {
class PetRecruitData;
}
namespace timedevent {
class MengYanData;
class WorldBossData;
}  // namespace timedevent
namespace familywar {
class FamilyWarData;
}  // namespace familywar
namespace familywar {
class FamilyFuncListData;
}  // namespace familywar
namespace commerce {
class MarketData;
class RankData;
}  // namespace commerce
namespace home {
class FarmData;
class TreeData;
class ExpPoolData;
}  // namespace home
namespace fatecard {
class MingPaiData;
class SwapcardData;
}  // namespace fatecard
namespace loot {
class ChessData;
class DragonData;
}  // namespace loot
namespace core {

class TimeData;

// The data root: the feature models by registry key, and the routing of each reply to the
// handlers the protocol tables registered and then to the records' UI listeners.
class Data : public DataBase {
 public:
  explicit Data(platform::Loop& loop);
  ~Data() override;

  // The single root, made on the first call with the loop.
  static Data& getInstance(platform::Loop& loop);
  static Data& getInstance();
  static bool hasInstance();
  // Destroys the run's data root; the engine's shutdown.
  static void destroyInstance();

  // Keeps the roots, registers the tables' handlers, then connects to the game server.
  void init(View* view, Controller* ctrl) override;
  // The tables' handlers, in the data root's registration order.
  void registerTables();

  // Throws "指定的协议重复注册回调方法！" when the record's key has a handler already.
  void registerDataCallback(const ActionRecord& dataFormat, DataCallback callback);
  void parseSocketData(platform::ByteArray& buffer, int protocol) override;
  std::size_t handlerCount() const { return _callbackList.size(); }
  // The records with a handler by reply number, each number's in binding order.
  std::map<int, std::vector<const ActionRecord*>> replyRecords() const;

  // --- Registry side: key from the class name without "Data".
  SuperSubBasePtr createObject(const ClassDef& classDef);
  template <class T>
  std::shared_ptr<T> createObject() {
    return std::dynamic_pointer_cast<T>(createObject(ClassDef::of<T>()));
  }
  SuperSubBasePtr callGetter(const std::string& getterName) override;

  // --- Model getters; each is defined with the class it returns
  std::shared_ptr<TimeData> time();
  std::shared_ptr<character::PlayerData> player();
  std::shared_ptr<chat::ChatData> chat();
  std::shared_ptr<items::ItemData> Item();
  std::shared_ptr<challenge::SaoDangData> saoDang();
  std::shared_ptr<challenge::arena::SuperSportData> superSport();
  std::shared_ptr<escort::TakeBibleData> takeBible();
  std::shared_ptr<character::OtherPlayerData> otherPlayer();
  std::shared_ptr<activity::ActiveData> active();
  std::shared_ptr<activity::GiftData> gift();
  std::shared_ptr<activity::LoginGiftData> loginGift();
  std::shared_ptr<activity::FindBackData> findBack();
  std::shared_ptr<town::NpcData> npc();
  std::shared_ptr<hud::EventQueueData> queue();
  std::shared_ptr<hud::GuideData> guide();
  std::shared_ptr<timedevent::MengYanData> mengYan();
  std::shared_ptr<timedevent::WorldBossData> worldBoss();
  std::shared_ptr<character::PetData> Pet();
  std::shared_ptr<formation::DeployData> deploy();
  std::shared_ptr<town::MapData> map();
  std::shared_ptr<town::TaskData> task();
  std::shared_ptr<formation::DanTiaoData> danTiao();
  std::shared_ptr<mission::MissionData> mission();
  std::shared_ptr<progress::HeLuoData> heLuo();
  std::shared_ptr<crafting::PetRecruitData> petRecruit();
  std::shared_ptr<challenge::tower::TowerData> tower();
  std::shared_ptr<chat::MailData> mail();
  std::shared_ptr<familywar::FamilyWarData> familyWar();
  std::shared_ptr<familywar::FamilyFuncListData> familyFuncList();
  std::shared_ptr<commerce::RankData> rank();
  std::shared_ptr<fatecard::MingPaiData> mingpai();
  std::shared_ptr<fatecard::SwapcardData> swapcard();
  // The friend model, registry key "friend" (a keyword in C++).
  std::shared_ptr<chat::FriendData> friend_();
  std::shared_ptr<home::FarmData> farm();
  std::shared_ptr<home::TreeData> tree();
  std::shared_ptr<home::ExpPoolData> expPool();
  std::shared_ptr<commerce::MarketData> market();
  std::shared_ptr<loot::ChessData> chess();
  std::shared_ptr<loot::DragonData> dragon();
  std::shared_ptr<progress::QiShuData> qiShu();
  std::shared_ptr<progress::MiJiData> miJi();

 private:
  // A registered record with its handler slot and listener list looked up once, at
  // registration, so routing a reply costs one map look-up.
  struct Route {
    const ActionRecord* record;
    const DataCallback* handler;
    ListenerList* listeners;
  };
  // The single record of a reply number with decoded values: its fields, then its handler.
  void routeDecoded(const Route& route, platform::ByteArray& body);

  using Routes = std::vector<Route>;
  // The routes of a reply number; null when nothing registered it.
  const Routes* routesOf(int number) const;

  std::unordered_map<int, Routes> _module_actions_for_each_protocol;
  // The same lists by the number's 16 wire bits, in pages of 256 made as numbers register.
  using RoutePage = std::array<const Routes*, 256>;
  std::array<std::unique_ptr<RoutePage>, 256> m_routePages;
  // Entries are never erased, so the routes' pointers last.
  std::unordered_map<Key, DataCallback> _callbackList;
};

// Runs once for every routed reply, so it is inline.
inline const Data::Routes* Data::routesOf(int number) const {
  if (number < INT16_MIN || number > INT16_MAX) {
    const auto it = _module_actions_for_each_protocol.find(number);
    return it == _module_actions_for_each_protocol.end() ? nullptr : &it->second;
  }
  const auto bits = static_cast<std::uint16_t>(number);
  const RoutePage* page = m_routePages[bits >> 8].get();
  return page != nullptr ? (*page)[bits & 0xFF] : nullptr;
}

}  // namespace core
