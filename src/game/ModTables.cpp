// The protocol tables, each once, in the order in which they bind their replies; after a
// table's own handlers, the features bind theirs of its replies in the order listed with it.
#include "activity/ActiveData.h"
#include "activity/Mod_FindBack.h"
#include "activity/Mod_Gift.h"
#include "activity/Mod_LoginGift.h"
#include "challenge/Mod_SaoDang.h"
#include "challenge/Mod_SuperSport.h"
#include "challenge/tower/Mod_Tower.h"
#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "chat/friend/FriendData.h"
#include "chat/Mod_Chat.h"
#include "chat/Mod_Friend.h"
#include "chat/mail/Mod_Mail.h"
#include "commerce/MarketData.h"
#include "commerce/Mod_Rank.h"
#include "core/protocols/Mod.h"
#include "core/protocols/Mod_Time.h"
#include "crafting/PetRecruitData.h"
#include "escort/Mod_Take_Bible.h"
#include "family/Mod_Family.h"
#include "familywar/Mod_FamilyWar.h"
#include "fatecard/Mod_MingPai.h"
#include "fatecard/Mod_SwapCard.h"
#include "formation/Mod_DanTiao.h"
#include "formation/Mod_Deploy.h"
#include "home/pool/ExpPoolData.h"
#include "home/FarmData.h"
#include "home/tree/TreeData.h"
#include "hud/EventQueueData.h"
#include "hud/Mod_GuideTip.h"
#include "items/ItemData.h"
#include "loot/Mod_Chess.h"
#include "loot/Mod_Dragon.h"
#include "mission/MissionData.h"
#include "mission/Mod_Mission.h"
#include "progress/Mod_HeLuo.h"
#include "progress/Mod_MiJi.h"
#include "progress/QiShuData.h"
#include "timedevent/Mod_Boss.h"
#include "timedevent/Mod_MengYan.h"
#include "town/Mod_Npc.h"
#include "town/Mod_Task.h"
#include "town/Mod_Town.h"
#include "town/NpcData.h"

namespace core {

// The list is fixed in source because binding order is behaviour: moving a line, or an entry
// within a table's feature list, changes the order in which handlers are bound. For a reply of
// Mod_Player that its own table, ItemData and MissionData all handle, the table's handler is bound
// first, ItemData's follows, and MissionData's comes last because it closes that list of five.
// Mod_Home works the same way with seven entries, from FarmData to FriendData.
const std::vector<ModTable>& Mod::Tables() {
  // A function-local static is built on the first call, so the start-up order of other source
  // files does not matter, and later calls get the same vector. A new table needs its header above
  // and one modTable entry here; a second entry for the same table would list it twice, because a
  // vector does not drop duplicates.
  static const std::vector<ModTable> tables{
      modTable<chat::Mod_Chat>(),
      modTable<character::Mod_Player>({
          &items::ItemData::bindPlayerReplies,
          &activity::ActiveData::bindPlayerReplies,
          &hud::EventQueueData::bindPlayerReplies,
          &town::NpcData::bindPlayerReplies,
          &mission::MissionData::bindPlayerReplies,
      }),
      modTable<town::Mod_Town>(),
      modTable<mission::Mod_Mission>(),
      modTable<town::Mod_Npc>(),
      modTable<formation::Mod_Deploy>(),
      modTable<town::Mod_Task>(),
      modTable<character::Mod_Home>({
          &home::FarmData::bindHomeReplies,
          &crafting::PetRecruitData::bindHomeReplies,
          &progress::QiShuData::bindHomeReplies,
          &commerce::MarketData::bindHomeReplies,
          &home::TreeData::bindHomeReplies,
          &home::ExpPoolData::bindHomeReplies,
          &chat::FriendData::bindHomeReplies,
      }),
      modTable<fatecard::Mod_MingPai>(),
      modTable<fatecard::Mod_SwapCard>(),
      modTable<timedevent::Mod_Boss>(),
      modTable<escort::Mod_Take_Bible>(),
      modTable<chat::Mod_Friend>(),
      modTable<formation::Mod_DanTiao>(),
      modTable<challenge::Mod_SuperSport>(),
      modTable<challenge::Mod_SaoDang>(),
      modTable<activity::Mod_Gift>(),
      modTable<hud::Mod_GuideTip>(),
      modTable<challenge::tower::Mod_Tower>(),
      modTable<family::Mod_Family>(),
      modTable<familywar::Mod_FamilyWar>(),
      modTable<chat::Mod_Mail>(),
      modTable<commerce::Mod_Rank>(),
      modTable<loot::Mod_Dragon>(),
      modTable<Mod_Time>(),
      modTable<progress::Mod_HeLuo>(),
      modTable<timedevent::Mod_MengYan>(),
      modTable<loot::Mod_Chess>(),
      modTable<progress::Mod_MiJi>(),
      modTable<activity::Mod_FindBack>(),
      modTable<activity::Mod_LoginGift>(),
  };
  // The reference stays valid until statics are destroyed at exit, so a caller may keep it without
  // copying the list.
  return tables;
}

}  // namespace core
