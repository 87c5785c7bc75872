#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "crafting/ItemBox.h"
#include "crafting/PetStoneController.h"
#include "crafting/petstone/StoneList.h"
#include "crafting/petstone/StoneSlots.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/MouseEvent.h"
#include "shell/paging/PageGrid.h"
#include "ui/SymbolParts.h"

namespace items {
class ItemInfo;
}
namespace shell {
class ITip;
}

namespace crafting {

// What the merge tabs share: COUNT slots of one stone kind, the list of stones held, the result
// box and the merge button `_BtnMix`, greyed until every slot is filled.
template <std::size_t COUNT>
class StoneMergePane : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr std::size_t MAX_NEED_ITEM_COUNT = COUNT;
  static constexpr int EMPTY = StoneSlots::EMPTY;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  // (stone table id, result table id), on a click of the merge button while it is not greyed.
  void setOnMix(std::function<void(int, int)> callback) { m_onMix = std::move(callback); }

  // Stone table ids of the slots, EMPTY for an empty one.
  const std::array<int, COUNT>& slots() const { return m_slots; }
  int resultId() const { return m_resultId; }
  const std::shared_ptr<shell::PageGrid>& stoneGrid() const { return m_stones.grid(); }
  const std::shared_ptr<ItemBox>& resultBox() const { return m_result; }

 protected:
  StoneMergePane() { m_slots.fill(EMPTY); }

  // Passes the first slot's kind and the result to the merge callback on a click of the merge
  // button while it is not greyed.
  void listenMix() {
    m_listeners.listen(*ui::requirePart(*this, "_BtnMix"), platform::MouseEvent::CLICK,
                       [this](platform::Event&) {
                         if (!ui::requirePart(*this, "_BtnMix")->filters().empty()) return;
                         if (const auto callback = m_onMix) callback(m_slots[0], m_resultId);
                       });
  }
  // Draws the result of the slots, the list without the stones in them and the merge button;
  // true when a slot is filled.
  bool drawMerge() {
    const auto [filled, kind] = StoneSlots::fill(m_slots);
    if (filled > 0) {
      m_resultId = StoneSlots::result(kind);
      m_result->setIcon(StoneSlots::icon(m_resultId));
    } else {
      m_resultId = EMPTY;
      m_result->setIcon(nullptr);
    }
    m_stones.grid()->setDataProvide(StoneSlots::shown(m_list, m_slots));
    ui::setGreyed(*ui::requirePart(*this, "_BtnMix"), filled != static_cast<int>(COUNT));
    return filled > 0;
  }

  StoneList m_stones;
  std::shared_ptr<ItemBox> m_result;
  std::shared_ptr<items::ItemInfo> m_itemInfo;
  std::vector<StoneEntry> m_list;
  std::array<int, COUNT> m_slots{};
  int m_resultId = EMPTY;
  shell::ITip* m_tip = nullptr;  // the run's hover tip, not owned
  std::function<void(int, int)> m_onMix;
  platform::ListenerScope m_listeners;
};

}  // namespace crafting
