#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "fatecard/hand/MingPaiData.h"
#include "items/ItemInfo.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace shell {
class ITip;
}

namespace fatecard {

class MaJiang;

// The card-pick window's body: symbol "Win" of its movie. The souls the current card's 14
// cells take, up to ten owned cards with picture and name (one selected), the cells of the
// card under the pointer, and the change button that hands on the selected card.
class MingPaiSelelct : public core::TitleWindow {
 public:
  static constexpr const char* ASSET = "MingPaiSelect";
  static constexpr int MAX_ITEM_NUM = 14;
  static constexpr int MAX_PAI_NUM = 10;
  static constexpr std::uint32_t NAME_COLOUR = 0xFFFFFF;
  static constexpr std::uint32_t SELECTED_COLOUR = 0xE4E4B2;

  MingPaiSelelct();
  ~MingPaiSelelct() override;

  platform::DisplayObjectContainerPtr content() const { return _spriteInstance; }
  void updateCurrMingHun(const std::vector<MingPaiData::CellEntry>& cells);
  void updatePaiList(const std::vector<MingPaiData::CardChoice>& cards);
  void onClose(std::function<void()> callback) { m_onClose = std::move(callback); }
  // Run with the selected card's id when the change button is pressed.
  void onChange(std::function<void(int)> callback) { m_onChange = std::move(callback); }
  void tip(shell::ITip* service);

  // The selected slot, -1 for none.
  int selected() const { return m_selected; }
  const std::array<std::shared_ptr<MaJiang>, MAX_ITEM_NUM>& currentTiles() const {
    return m_current;
  }
  const std::array<std::shared_ptr<MaJiang>, MAX_ITEM_NUM>& previewTiles() const {
    return m_preview;
  }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  platform::DisplayObjectContainerPtr slot(int i) const;
  void select(int slot);
  void hover(int slot);
  void redrawPreview();
  void showSoulTip(int cell);
  static void releaseAll(std::array<std::shared_ptr<MaJiang>, MAX_ITEM_NUM>& tiles);

  std::array<platform::SpritePtr, MAX_ITEM_NUM> m_itemHolders;
  std::array<platform::SpritePtr, MAX_ITEM_NUM> m_cardHolders;
  std::array<std::shared_ptr<MaJiang>, MAX_ITEM_NUM> m_current;
  std::array<std::shared_ptr<MaJiang>, MAX_ITEM_NUM> m_preview;
  std::vector<MingPaiData::CellEntry> m_cells;
  std::vector<MingPaiData::CardChoice> m_cards;
  int m_selected = -1;
  int m_hover = -1;
  shell::ITip* m_tip = nullptr;
  items::ItemInfo m_itemInfo;
  std::function<void()> m_onClose;
  std::function<void(int)> m_onChange;
  platform::ListenerScope m_listeners;
};

}  // namespace fatecard
