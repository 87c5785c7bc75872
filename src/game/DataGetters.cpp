// The data root's getters by name, through which sub-objects find their own model.
#include <map>

#include "activity/ActiveData.h"
#include "activity/GiftData.h"
#include "activity/LoginGiftData.h"
#include "activity/FindBackData.h"
#include "challenge/SaoDangData.h"
#include "challenge/tower/TowerData.h"
#include "challenge/arena/SuperSportData.h"
#include "character/OtherPlayerData.h"
#include "character/PetData.h"
#include "character/PlayerData.h"
#include "chat/ChatData.h"
#include "chat/mail/MailData.h"
#include "chat/friend/FriendData.h"
#include "commerce/RankData.h"
#include "commerce/MarketData.h"
#include "core/mvc/connection/Data.h"
#include "core/utils/TimeData.h"
#include "crafting/PetRecruitData.h"
#include "escort/TakeBibleData.h"
#include "familywar/FamilyFuncListData.h"
#include "familywar/FamilyWarData.h"
#include "fatecard/hand/MingPaiData.h"
#include "fatecard/room/SwapcardData.h"
#include "formation/DanTiaoData.h"
#include "formation/DeployData.h"
#include "home/FarmData.h"
#include "home/pool/ExpPoolData.h"
#include "home/tree/TreeData.h"
#include "hud/EventQueueData.h"
#include "hud/GuideData.h"
#include "items/ItemData.h"
#include "loot/ChessData.h"
#include "loot/DragonData.h"
#include "mission/MissionData.h"
#include "progress/HeLuoData.h"
#include "progress/QiShuData.h"
#include "progress/guide/MiJiData.h"
#include "timedevent/MengYanData.h"
#include "timedevent/WorldBossData.h"
#include "town/MapData.h"
#include "town/NpcData.h"
#include "town/TaskData.h"

namespace core {

// Finds the accessor registered under getterName, calls it on this object and returns the model as
// the common base pointer. Names must match exactly, case included: "saoDang" is found, "SaoDang"
// gives null. A key need not equal the accessor's name: "item" leads to Item(), "pet" to Pet(),
// and "friend" to friend_(), because friend is a C++ keyword. Renaming an accessor therefore
// leaves callers alone, while renaming a key breaks whoever passes that string, and the compiler
// will not notice.
SuperSubBasePtr Data::callGetter(const std::string& getterName) {
  using Getter = SuperSubBasePtr (*)(Data&);
  // Built once, on the first call, and shared by all Data objects. That is why the entries capture
  // nothing and receive the object as an argument; a lambda with a capture would not convert to
  // the plain function pointer Getter. Converting a model's pointer to the base pointer needs the
  // model's complete type, so a new entry also needs its header among the includes. A key entered
  // twice raises no error: the map keeps just one of the two.
  static const std::map<std::string, Getter, std::less<>> getters{
      {"time", [](Data& data) -> SuperSubBasePtr { return data.time(); }},
      {"player", [](Data& data) -> SuperSubBasePtr { return data.player(); }},
      {"chat", [](Data& data) -> SuperSubBasePtr { return data.chat(); }},
      {"item", [](Data& data) -> SuperSubBasePtr { return data.Item(); }},
      {"saoDang", [](Data& data) -> SuperSubBasePtr { return data.saoDang(); }},
      {"superSport", [](Data& data) -> SuperSubBasePtr { return data.superSport(); }},
      {"otherPlayer", [](Data& data) -> SuperSubBasePtr { return data.otherPlayer(); }},
      {"active", [](Data& data) -> SuperSubBasePtr { return data.active(); }},
      {"gift", [](Data& data) -> SuperSubBasePtr { return data.gift(); }},
      {"loginGift", [](Data& data) -> SuperSubBasePtr { return data.loginGift(); }},
      {"findBack", [](Data& data) -> SuperSubBasePtr { return data.findBack(); }},
      {"npc", [](Data& data) -> SuperSubBasePtr { return data.npc(); }},
      {"queue", [](Data& data) -> SuperSubBasePtr { return data.queue(); }},
      {"guide", [](Data& data) -> SuperSubBasePtr { return data.guide(); }},
      {"mengYan", [](Data& data) -> SuperSubBasePtr { return data.mengYan(); }},
      {"worldBoss", [](Data& data) -> SuperSubBasePtr { return data.worldBoss(); }},
      // The world boss controller's registry key names its model so.
      {"worldBossMap", [](Data& data) -> SuperSubBasePtr { return data.worldBoss(); }},
      {"pet", [](Data& data) -> SuperSubBasePtr { return data.Pet(); }},
      {"deploy", [](Data& data) -> SuperSubBasePtr { return data.deploy(); }},
      {"map", [](Data& data) -> SuperSubBasePtr { return data.map(); }},
      {"task", [](Data& data) -> SuperSubBasePtr { return data.task(); }},
      {"mission", [](Data& data) -> SuperSubBasePtr { return data.mission(); }},
      {"danTiao", [](Data& data) -> SuperSubBasePtr { return data.danTiao(); }},
      {"heLuo", [](Data& data) -> SuperSubBasePtr { return data.heLuo(); }},
      {"petRecruit", [](Data& data) -> SuperSubBasePtr { return data.petRecruit(); }},
      {"tower", [](Data& data) -> SuperSubBasePtr { return data.tower(); }},
      {"mail", [](Data& data) -> SuperSubBasePtr { return data.mail(); }},
      {"friend", [](Data& data) -> SuperSubBasePtr { return data.friend_(); }},
      {"familyWar", [](Data& data) -> SuperSubBasePtr { return data.familyWar(); }},
      {"familyFuncList", [](Data& data) -> SuperSubBasePtr { return data.familyFuncList(); }},
      {"rank", [](Data& data) -> SuperSubBasePtr { return data.rank(); }},
      {"farm", [](Data& data) -> SuperSubBasePtr { return data.farm(); }},
      {"tree", [](Data& data) -> SuperSubBasePtr { return data.tree(); }},
      {"expPool", [](Data& data) -> SuperSubBasePtr { return data.expPool(); }},
      {"mingpai", [](Data& data) -> SuperSubBasePtr { return data.mingpai(); }},
      {"market", [](Data& data) -> SuperSubBasePtr { return data.market(); }},
      {"swapcard", [](Data& data) -> SuperSubBasePtr { return data.swapcard(); }},
      {"chess", [](Data& data) -> SuperSubBasePtr { return data.chess(); }},
      {"dragon", [](Data& data) -> SuperSubBasePtr { return data.dragon(); }},
      {"miJi", [](Data& data) -> SuperSubBasePtr { return data.miJi(); }},
      {"qiShu", [](Data& data) -> SuperSubBasePtr { return data.qiShu(); }},
      {"takeBible", [](Data& data) -> SuperSubBasePtr { return data.takeBible(); }},
  };
  // A lookup with find() leaves the map unchanged, so an unknown name adds no entry.
  const auto found = getters.find(getterName);
  // An unknown name yields null and no exception, so callers have to check the result before using
  // it. The accessor runs anew on each call and nothing is cached here: callGetter("worldBossMap")
  // and callGetter("worldBoss") both end in worldBoss() on this object.
  return found == getters.end() ? nullptr : found->second(*this);
}

}  // namespace core
