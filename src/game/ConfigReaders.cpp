// The configuration readers in their start-up order, and the ones that run later.
#include "activity/ActiveValueType.h"
#include "activity/ActivitychestType.h"
#include "activity/AnswerQuestType.h"
#include "activity/HuoDongType.h"
#include "activity/LoginChestsType.h"
#include "activity/ZumochestsType.h"
#include "battle/MonsterType.h"
#include "battle/WarData.h"
#include "challenge/tower/TowerType.h"
#include "character/ExpType.h"
#include "character/PetData.h"
#include "character/PetType.h"
#include "character/ReputationType.h"
#include "character/RoleStunt.h"
#include "character/RoleType.h"
#include "character/VIPType.h"
#include "commerce/MarketType.h"
#include "commerce/RankType.h"
#include "commerce/ShopTablesConfig.h"
#include "crafting/LingShiType.h"
#include "crafting/UpgradeType.h"
#include "escort/LevelDifferenceType.h"
#include "escort/TakeBibleType.h"
#include "family/FamilyConfig.h"
#include "family/FamilyLevelConfig.h"
#include "family/FamilyPermissonConfig.h"
#include "familywar/FamilyGuardType.h"
#include "familywar/FamilyIncenseType.h"
#include "fatecard/AttrType.h"
#include "fatecard/MingPaiCellType.h"
#include "fatecard/MingPaiGroupType.h"
#include "fatecard/MingPaiType.h"
#include "fatecard/MingpaiStarType.h"
#include "fatecard/PaiRandType.h"
#include "fatecard/SpecialIconsType.h"
#include "formation/DantTiaoType.h"
#include "formation/DeployType.h"
#include "home/FarmType.h"
#include "home/PoolType.h"
#include "home/RobotType.h"
#include "home/WaterCountType.h"
#include "hud/FcuntionOpenType.h"
#include "hud/GuidesType.h"
#include "hud/QueueType.h"
#include "items/GiftType.h"
#include "items/ItemType.h"
#include "launcher/LifePoolType.h"
#include "launcher/NativeOperator.h"
#include "launcher/ServerType.h"
#include "launcher/SpecialType.h"
#include "loot/ChessType.h"
#include "loot/DragonAttackType.h"
#include "loot/DragonCavesType.h"
#include "mission/MissionType.h"
#include "platform/core/Loop.h"
#include "progress/HeLuoType.h"
#include "progress/MiJiType.h"
#include "progress/TechnologyTpye.h"
#include "role/PetGetLevel.h"
#include "shell/processtips/ShopType.h"
#include "timedevent/MengYanType.h"
#include "town/NPCType.h"
#include "town/QuestType.h"
#include "town/TownType.h"

namespace launcher {

namespace {

// The configuration readers in their start-up order. The experience pool's reader is not
// among them: it runs from a timer of its own, kPoolDelayMs later.
constexpr void (*kReaders[])() = {
    &character::RoleType::init,
    &character::PetData::refreshPictures,
    &character::RoleStunt::init,
    &formation::DeployType::init,
    &town::QuestType::init,
    &town::NPCType::init,
    &town::TownType::init,
    &mission::MissionType::init,
    &battle::MonsterType::init,
    &crafting::UpgradeType::init,
    &character::ReputationType::init,
    &progress::TechnologyTpye::init,
    &commerce::MarketType::init,
    &home::RobotType::init,
    &character::PetType::init,
    &home::FarmType::init,
    &character::ExpType::init,
    &items::GiftType::init,
    &items::ItemType::init,
    &fatecard::MingPaiType::init,
    &activity::ActiveValueType::init,
    &hud::QueueType::init,
    &launcher::SpecialType::init,
    &escort::TakeBibleType::init,
    &fatecard::PaiRandType::init,
    &fatecard::MingPaiCellType::init,
    &fatecard::MingPaiGroupType::init,
    &fatecard::AttrType::init,
    &fatecard::MingpaiStarType::init,
    &formation::DantTiaoType::init,
    &fatecard::SpecialIconsType::init,
    &launcher::LifePoolType::init,
    &town::TownType::init,
    &activity::ActivitychestType::init,
    &activity::ZumochestsType::init,
    &hud::GuidesType::init,
    &challenge::tower::TowerType::init,
    &hud::FcuntionOpenType::init,
    &character::VIPType::init,
    &crafting::LingShiType::init,
    &family::FamilyPermissonConfig::init,
    &family::FamilyLevelConfig::init,
    &family::FamilyConfig::init,
    &familywar::FamilyGuardType::init,
    &familywar::FamilyIncenseType::init,
    &activity::AnswerQuestType::init,
    &loot::DragonCavesType::init,
    &loot::DragonAttackType::init,
    &progress::HeLuoType::init,
    &escort::LevelDifferenceType::init,
    &shell::ShopType::init,
    &home::WaterCountType::init,
    &activity::HuoDongType::init,
    &commerce::ShopTablesConfig::init,
    &progress::MiJiType::init,
    &timedevent::MengYanType::init,
    &loot::ChessType::init,
    &commerce::RankType::init,
    &role::PetGetLevel::init,
    &activity::LoginChestsType::init,
};

// Counted in milliseconds from the moment initReaders() sets the timer, which is after the last
// reader in the table has returned.
constexpr std::int64_t kPoolDelayMs = 500;

}  // namespace

// Runs the whole table in one go on the calling thread, each reader finishing before the next
// starts, so a reader may rely on the ones above it and not on those below. TownType::init stands
// in the table twice, after NPCType and again after LifePoolType, so one pass calls it two times
// and a change to it has to hold up under a second run. A new reader must be a static function
// without arguments or result, placed after whatever it depends on.
void ServerType::initReaders() {
  // Set before the loop so that the hook is in place for every reader and whatever it calls. Only
  // the function's address is stored here; nothing is looked up yet, so it does not matter that
  // ItemType::init comes later in the table.
  battle::WarData::getItemSuffix = &items::ItemType::getItemSuffix;
  // There is no error handling between readers: an exception from one would leave the rest of the
  // table unread and the timer below unset.
  for (const auto reader : kReaders) reader();
  // This only schedules the call and does not wait for it. PoolType::init has not been run from
  // here when initReaders() returns, so code that follows directly must not count on its data. The
  // loop has to be running for the timer to fire.
  NativeOperator::loop().setTimeout(&home::PoolType::init, kPoolDelayMs);
}

}  // namespace launcher
