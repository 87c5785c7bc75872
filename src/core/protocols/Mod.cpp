#include "core/protocols/Mod.h"

#include "activity/Mod_FindBack.h"
#include "activity/Mod_Gift.h"
#include "activity/Mod_LoginGift.h"
#include "challenge/Mod_SaoDang.h"
#include "challenge/Mod_SuperSport.h"
#include "challenge/Mod_Tower.h"
#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "chat/Mod_Chat.h"
#include "chat/Mod_Friend.h"
#include "chat/Mod_Mail.h"
#include "commerce/Mod_Rank.h"
#include "core/protocols/Mod_Time.h"
#include "escort/Mod_Take_Bible.h"
#include "family/Mod_Family.h"
#include "familywar/Mod_FamilyWar.h"
#include "fatecard/Mod_MingPai.h"
#include "fatecard/Mod_SwapCard.h"
#include "formation/Mod_DanTiao.h"
#include "formation/Mod_Deploy.h"
#include "hud/Mod_GuideTip.h"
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

const std::map<int, ModTable>& Mod::Modules() {
  static const std::map<int, ModTable> modules = [] {
    std::map<int, ModTable> m;
    for (const ModTable& t : {
             modTable<character::Mod_Player>(),
             modTable<town::Mod_Town>(),
             modTable<mission::Mod_Mission>(),
             modTable<town::Mod_Npc>(),
             modTable<formation::Mod_Deploy>(),
             modTable<town::Mod_Task>(),
             modTable<character::Mod_Home>(),
             modTable<chat::Mod_Chat>(),
             modTable<fatecard::Mod_MingPai>(),
             modTable<fatecard::Mod_SwapCard>(),
             modTable<timedevent::Mod_Boss>(),
             modTable<escort::Mod_Take_Bible>(),
             modTable<chat::Mod_Friend>(),
             modTable<formation::Mod_DanTiao>(),
             modTable<challenge::Mod_SaoDang>(),
             modTable<challenge::Mod_SuperSport>(),
             modTable<activity::Mod_Gift>(),
             modTable<hud::Mod_GuideTip>(),
             modTable<challenge::Mod_Tower>(),
             modTable<family::Mod_Family>(),
             modTable<chat::Mod_Mail>(),
             modTable<loot::Mod_Dragon>(),
             modTable<commerce::Mod_Rank>(),
             modTable<familywar::Mod_FamilyWar>(),
             modTable<Mod_Time>(),
             modTable<progress::Mod_HeLuo>(),
             modTable<timedevent::Mod_MengYan>(),
             modTable<loot::Mod_Chess>(),
             modTable<progress::Mod_MiJi>(),
             modTable<activity::Mod_FindBack>(),
             modTable<activity::Mod_LoginGift>(),
         }) {
      m.emplace(t.module, t);
    }
    return m;
  }();
  return modules;
}

}  // namespace core
