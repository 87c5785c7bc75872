#pragma once

namespace town {
class NpcData;
}

namespace commerce {

// Reply 134 runs the listeners of every shop's request (the NPC shop, the family shop, the
// active-value shop), so each shop window keeps its own listener and takes only the list of
// the shop it names, while it awaits one or is shown; no window removes another's listener.
class ShopListGate {
 public:
  // The NPC id of a shop that no NPC keeps: any NPC id of the reply will do.
  static constexpr int ANY_NPC = -2;

  // A list was asked for.
  void ask() { m_asked = true; }
  // No list is awaited any more (the window opened, or closed).
  void settle() { m_asked = false; }
  bool asked() const { return m_asked; }
  // Whether the list just read is this window's: its shop and NPC are the window's, and the
  // window asked for it or is shown.
  bool takes(const town::NpcData& npc, int npcId, int shopId, bool shown) const;

 private:
  bool m_asked = false;
};

}  // namespace commerce
