/*
 * Declares the controller root and its typed getters for the feature controllers. The feature
 * classes are only forward declared, so this header pulls in none of their headers, and a caller
 * that uses a returned controller must include that controller's own header. Creation, lookup and
 * removal of sub-objects come from the base classes, which share one key space for all features.
 */
#pragma once

#include <memory>

#include "core/mvc/registry/ControllerBase.h"

namespace challenge::arena {
// Each forward declaration must sit in the same namespace as the class's definition; otherwise it
// names a different type that is never completed.
class SuperSportController;
}
namespace challenge {
class SaoDangController;
}
namespace chat {
class ChatController;
class FriendController;
class MailController;
}
namespace character {
class OtherPlayerController;
class PetController;
class PlayerController;
}
namespace crafting {
class EquipController;
class PetRecuitController;
class PetStoneController;
}
namespace challenge::tower {
class TowerController;
}
namespace formation {
class DanTiaoController;
class DeployController;
}
namespace town {
class MapController;
class NpcController;
}
namespace mission {
class MissionController;
}
namespace hud {
class GuideController;
class QueueController;
}  // namespace hud
namespace timedevent {
class MengYanController;
class WorldBossMapController;
}
namespace familywar {
class FamilyWarController;
}  // namespace familywar
namespace familywar {
class FamilyFuncListController;
}  // namespace familywar
namespace activity {
class ActiveController;
class GiftController;
}  // namespace activity
namespace activity {
class LoginGiftController;
class FindBackController;
}  // namespace activity
namespace fatecard {
class MingPaiController;
}  // namespace fatecard
namespace progress {
class HeLuoController;
class MiJiController;
class QiShuController;
}  // namespace progress

namespace home {
class FarmController;
class TreeController;
class ExpPoolController;
}  // namespace home

namespace commerce {
class MarketController;
}  // namespace commerce
namespace loot {
class ChessController;
class DragonController;
}  // namespace loot

namespace escort {
class TakeBibleController;
}  // namespace escort

namespace core {

// The controller root. Its getters of the feature controllers come with their features.
class Controller : public ControllerBase {
 public:
  // Creates the root on first use but does not call init, so data() is null until someone does.
  // The reference is valid until destroyInstance.
  static Controller& getInstance();
  // Destroys the run's controller root; the engine's shutdown.
  static void destroyInstance();

  // The registry key comes from the class name without its namespaces, so two controllers with the
  // same short name in different namespaces would collide: the second request finds the first
  // object, and the cast to its own type gives null.
  std::shared_ptr<character::PlayerController> playerCtrl();
  std::shared_ptr<chat::ChatController> chatCtrl();
  std::shared_ptr<character::OtherPlayerController> otherPlayerCtrl();
  std::shared_ptr<character::PetController> petCtrl();
  std::shared_ptr<crafting::EquipController> equip();
  // Getter and registry key can differ: createObject on PetRecuitController cuts "Controller" and
  // lowers the first letter, giving "petRecuit". Calls that take a key, such as destroyObject and
  // objectAt, need that spelling and not the getter's.
  std::shared_ptr<crafting::PetRecuitController> petRecruit();
  std::shared_ptr<crafting::PetStoneController> petStoneCtrl();
  std::shared_ptr<formation::DeployController> deployCtrl();
  std::shared_ptr<formation::DanTiaoController> danTiaoCtrl();
  std::shared_ptr<town::MapController> mapCtrl();
  std::shared_ptr<town::NpcController> npcCtrl();
  std::shared_ptr<hud::QueueController> queueCtrl();
  std::shared_ptr<hud::GuideController> guideCtrl();
  std::shared_ptr<timedevent::WorldBossMapController> worldBossMapCtrl();
  std::shared_ptr<timedevent::MengYanController> mengYanCtrl();
  std::shared_ptr<mission::MissionController> missionCtrl();
  std::shared_ptr<challenge::SaoDangController> saoDangCtrl();
  std::shared_ptr<challenge::tower::TowerController> towerCtrl();
  std::shared_ptr<challenge::arena::SuperSportController> superSportCtrl();
  std::shared_ptr<chat::MailController> mailCtrl();
  std::shared_ptr<chat::FriendController> friendCtrl();
  std::shared_ptr<familywar::FamilyWarController> familyWarCtrl();
  std::shared_ptr<familywar::FamilyFuncListController> familyFuncList();
  std::shared_ptr<activity::ActiveController> activeCtrl();
  std::shared_ptr<activity::GiftController> giftCtrl();
  std::shared_ptr<activity::LoginGiftController> loginGiftCtrl();
  std::shared_ptr<activity::FindBackController> findBackCtrl();
  std::shared_ptr<home::FarmController> farmCtrl();
  std::shared_ptr<home::TreeController> treeCtrl();
  std::shared_ptr<home::ExpPoolController> expPoolCtrl();
  std::shared_ptr<fatecard::MingPaiController> mingPai();
  std::shared_ptr<commerce::MarketController> marketCtrl();
  std::shared_ptr<loot::ChessController> chessCtrl();
  std::shared_ptr<loot::DragonController> dragonCtrl();
  std::shared_ptr<progress::QiShuController> qiShuCtrl();
  std::shared_ptr<progress::HeLuoController> heLuoCtrl();
  std::shared_ptr<progress::MiJiController> miJiCtrl();
  // The class name gives the key "takeBible", with a lower-case first letter unlike this getter.
  std::shared_ptr<escort::TakeBibleController> TakeBible();
};

}  // namespace core
