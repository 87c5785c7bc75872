#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/PlayerController.h"
#include "core/mvc/window/TitleWindow.h"
#include "fatecard/room/SwapcardData.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace shell {
class ITip;
class MovieEffect;
}  // namespace shell

namespace ui {
class ChangeColor;
}

namespace fatecard {

class FlipCardItemInfo;
class MaJiang;

// The card-flipping room's body: symbol "MainMingPaiRoom" of its movie. Five room buttons
// (room 3 hidden) with their tips, twelve cards showing the prizes they revealed, the twelve
// prize lines (not yet won first), the next flip's price, the three currencies and the four
// suits of luck stones.
class MingPaiRoom : public core::TitleWindow {
 public:
  static constexpr const char* ASSET = "MingPaiRoom";
  static constexpr int MAX_ROOM_NUM = 5;
  static constexpr int MAX_ITEM_NUM = 12;
  static constexpr int MAX_CARD_NUM = 12;
  static constexpr int HIDDEN_ROOM = 3;
  static constexpr int SUITS = 4;
  static constexpr int GRADES = 3;
  using Cards = std::array<SwapcardData::PrizeSlot, MAX_CARD_NUM>;
  using LuckStones = std::vector<std::vector<character::PlayerController::LuckStone>>;

  // A prize line as shown: its text, whether a card revealed it, whether the hand needs it.
  struct Row {
    std::string name;
    bool won = false;
    bool need = false;
  };

  MingPaiRoom();
  ~MingPaiRoom() override;

  const platform::SpritePtr& content() const { return _spriteInstance; }

  // --- Callbacks
  void onClose(std::function<void()> callback) { m_onClose = std::move(callback); }
  void onAutoSwapCard(std::function<void()> callback) { m_onAutoSwapCard = std::move(callback); }
  // Kept; no control runs it.
  void onAutoPick(std::function<void()> callback) { m_onAutoPick = std::move(callback); }
  void onCickRoom(std::function<void(int)> callback) { m_onCickRoom = std::move(callback); }
  void onCickCard(std::function<void(int)> callback) { m_onCickCard = std::move(callback); }
  void onGotoMingPaiView(std::function<void()> callback) {
    m_onGotoMingPaiView = std::move(callback);
  }

  // --- What the view hands over
  // The room number is not kept: the room tips are built anew.
  void curroom(int room);
  void updateFlipCost(const std::string& text);
  void updateResultItemData(const std::vector<SwapcardData::Prize>& prizes);
  void updateCardData(const Cards& cards);
  void tip(shell::ITip* service);
  void room0FreshTime(int seconds);
  void renderIngot(std::int64_t value);
  void renderCoins(std::int64_t value);
  void renderHunLi(std::int64_t value);
  void updateZhuanYunShiNum(const LuckStones& stones);
  void updateRoomTip();
  void sortFlipCardItemInfo();
  void clear();

  // --- What it shows
  const std::vector<Row>& rows() const { return m_rows; }
  // The prize lines in their shown order.
  const std::vector<std::shared_ptr<FlipCardItemInfo>>& lines() const { return m_lines; }
  // The prize a card shows; none while it lies face down.
  const SwapcardData::PrizeSlot& cardData(int card) const {
    return m_cardData[static_cast<std::size_t>(card)];
  }
  const std::shared_ptr<MaJiang>& cardTile(int card) const {
    return m_tiles[static_cast<std::size_t>(card)];
  }
  // The hover tip last registered on a room button ("" for none).
  const std::string& roomTip(int room) const { return m_roomTips[static_cast<std::size_t>(room)]; }
  const std::shared_ptr<shell::MovieEffect>& readyEffect() const { return m_effect; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  struct Blink {
    std::shared_ptr<ui::ChangeColor> blinker;
    platform::TextFieldPtr field;
    std::int64_t shown = 0;
    bool set = false;
  };
  platform::DisplayObjectContainerPtr room(int i) const;
  void showRoom0Tip();
  // The number shown with its tip; `fallColour` blinks when it went down.
  void render(Blink& blink, std::int64_t value, const std::string& tipWord, bool ingot);

  std::array<platform::MovieClipPtr, MAX_ROOM_NUM> m_rooms{};
  std::array<platform::MovieClipPtr, MAX_CARD_NUM> m_cards{};
  std::array<SwapcardData::PrizeSlot, MAX_CARD_NUM> m_cardData{};
  std::array<std::shared_ptr<MaJiang>, MAX_CARD_NUM> m_tiles{};
  std::array<std::string, MAX_ROOM_NUM> m_roomTips{};
  std::vector<Row> m_rows;
  std::vector<std::shared_ptr<FlipCardItemInfo>> m_lines;
  platform::DisplayObjectPtr m_autoSwap;
  platform::DisplayObjectPtr m_guideButton;
  platform::DisplayObjectPtr m_gotoHand;
  platform::TextFieldPtr m_flipConsume;
  platform::TextFieldPtr m_output;
  Blink m_ingot;
  Blink m_coins;
  Blink m_hunLi;
  std::vector<platform::DisplayObjectPtr> m_stoneTargets;
  std::shared_ptr<shell::MovieEffect> m_effect;
  shell::ITip* m_tip = nullptr;
  std::function<void()> m_onClose;
  std::function<void()> m_onAutoSwapCard;
  std::function<void()> m_onAutoPick;
  std::function<void(int)> m_onCickRoom;
  std::function<void(int)> m_onCickCard;
  std::function<void()> m_onGotoMingPaiView;
  platform::ListenerScope m_listeners;
};

}  // namespace fatecard
