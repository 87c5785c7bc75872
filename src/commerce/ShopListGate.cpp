/*
 * Decides whether an arrived shop list belongs to a window, by shop, NPC and the window's state.
 */
#include "commerce/ShopListGate.h"

#include "town/NpcData.h"

namespace commerce {

bool ShopListGate::takes(const town::NpcData& npc, int npcId, int shopId, bool shown) const {
  if (npc._shopId != shopId || (npcId != ANY_NPC && npc._npcId != npcId)) return false;
  return m_asked || shown;
}

}  // namespace commerce
