#pragma once

#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"

namespace fatecard {

class MingPaiRoom;

// The card-flipping room: asks the server for the room on show, shows its prizes and cards,
// the next flip's price and the currencies; deals or switches rooms, flips one card or every
// face-down card in turn (each next flip after the card update of the one before and 200 ms),
// and leads to the hand window. A super window; the room's state outlives it.
class MingPaiRoomView : public core::SubView {
 public:
  static constexpr int FLIP_PACE_MS = 200;

  MingPaiRoomView();
  ~MingPaiRoomView() override;

  // Nothing while the window is open.
  void show() override;
  void close() override;
  void clear() override;
  void room0FreshTime(int seconds);

  // --- Redraws
  void CallBackEnterRoomUpdate();
  void CallBackSwapCardResult();
  void updateResultItemData();
  void updateCardData();
  void updateFlipCostNum();
  void updatePlayrAttrInfo();
  void updateZhuanYunShiNum();

  // --- The layout's controls
  void onCickRoom(int room);
  void onCickCard(int position);
  void AutoSwapCard();
  void AutoPick();

  const std::shared_ptr<MingPaiRoom>& layout() const { return _mingpaiRoom; }
  // Whether a flip-all run waits for its next card.
  bool autoRunning() const { return static_cast<bool>(m_autoBack); }

 private:
  void setUp();
  void renderMoney();
  void UpdateCard(int autoFlag, int room);
  void enterPaidRoom(int room);
  // The price of the next flip in the room's flip currency; 0 while it is free.
  int nextPrice() const;
  // The flip prices from the cards open now to the end of the list.
  int remainingSum() const;
  bool ingotPriced() const;
  void sendFlip(int position);
  void AutoSwapCardOne();
  void swapAll();
  void stopAuto();

  std::shared_ptr<MingPaiRoom> _mingpaiRoom;
  bool _serverCallBack = false;
  bool m_processing = false;
  int __AutoSwapCardIndex = 0;
  bool _autoOneBackOk = true;
  bool _autoOneTimeOk = true;
  platform::TimeoutId _setTimeOutId = 0;
  core::DataListener m_roomList;
  core::DataListener m_result;
  core::DataListener m_cardUpdate;
  core::DataListener m_autoBack;
  core::DataListener m_detail;
  platform::ListenerScope m_events;
};

}  // namespace fatecard
