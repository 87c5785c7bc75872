#pragma once

#include <cstdint>
#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "ui/Image.h"

namespace character {
class PlayerData;
}  // namespace character

namespace core {
class View;
}  // namespace core

namespace scene {
class IWorldFrame;
}  // namespace scene

namespace loot {

class Chess;
class ChessData;

// The dice board window: it asks for the board when it opens, has the layer's map and
// background loaded, sends a throw on a tap on the die, walks the piece, asks the move result
// and sends the chained throws; fights on the board play in the board's battle launcher, and
// the chosen-point throw is bought through the dialog. The server decides every position.
class ChessView : public core::SubView {
 public:
  static constexpr std::int64_t TAP_SPACING_MS = 1000;

  ChessView();
  ~ChessView() override;

  void show() override;
  // Refused while the die rolls or the piece walks.
  void close() override;
  void clear() override;
  void update();
  // The dice-board queue's seconds left, 0 when one is free.
  void updateCoolTime(int seconds);

  // A tap on the die may send a throw.
  bool _canClick = false;

  // --- Result reactions of the own player model
  // Short action points or a cooling queue: throws are allowed again.
  static bool onThrowRefused(character::PlayerData& player, core::View* view, std::int32_t);
  // The day's board was renewed: a box whose button closes the window and opens it again.
  static bool onRefresh(character::PlayerData& player, core::View* view, std::int32_t);

  // --- The layout's handlers
  void onThrowClick();
  void onDicePlayCom();
  void onMoveCom();
  void getMapData();
  void onSelectPoint(int point);

  const std::shared_ptr<Chess>& layoutObject() const { return m_layout; }

 private:
  std::shared_ptr<ChessData> model();
  void render();
  void onDetailBack();
  void throwCallBack();
  // The piece moves to the model's square, or a held-back layer change is applied.
  void moveOn();
  void onMoveResutBack();
  void onFight();
  void sendThrow(int flag, bool guarded);
  void sendMoveResult();
  std::int64_t now() const;

  std::shared_ptr<Chess> m_layout;
  std::shared_ptr<scene::IWorldFrame> m_avatar;
  bool _serverback = false;
  bool _fightFallFlag = false;
  // Set once a tap has been accepted; the first tap is always far enough from none.
  bool m_tapped = false;
  std::int64_t _lastClickTime = 0;
  core::DataListener m_onDetailBack;
  core::DataListener m_throwCallBack;
  core::DataListener m_onMoveResutBack;
  core::DataListener m_onFight;
  std::uint64_t m_mapRequest = 0;
  // The layer's background while it loads; its completion takes it by a weak hold.
  std::shared_ptr<ui::Image> m_mapPicture;
};

}  // namespace loot
