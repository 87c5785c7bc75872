#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "items/ItemLinkTip.h"
#include "loot/chess/ChessInfo.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/Point.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace platform {
class ScrollRect;
}  // namespace platform

namespace scene {
class IWorldFrame;
}  // namespace scene

namespace shell {
class ITip;
class TextTip;
}  // namespace shell

namespace ui {
class Image;
}  // namespace ui

namespace loot {

class BuyPoint;
class ChessBox;

// The dice board (symbol "Win" of "Chess"): the 945 cells laid once, the layer's path drawn on
// them with the squares' pictures and tips, the piece walked square by square (15 frames a
// square) with the running figure, the visible part of the board kept round the piece, the die,
// the drop message, the queue's cool-down, the layer number and the chosen-point dialog. It
// decides nothing: the window logic drives it and hears its events through the callbacks.
class Chess : public core::TitleWindow {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* ASSET = "Chess";
  static constexpr int MAX_ROW_COUNT = 35;
  static constexpr int MAX_COL_COUNT = 27;
  static constexpr double IconW = 45;
  static constexpr double IconH = 34;
  static constexpr int FRAMES_PER_SQUARE = 15;
  static constexpr double BG_SIZE = 1200;
  static constexpr int FIGURE_STEP_MS = 30;
  // The shortcut buttons "_Btn" + name, each calling the callback of that name.
  static constexpr const char* SHORTCUTS[] = {"LingShi", "Character", "Pack",  "Upgrade",
                                              "Research", "Deploy",    "Vodai"};

  Chess();
  ~Chess() override;

  platform::DisplayObjectContainerPtr content() const;
  // Builds the window; once, right after creation.
  void init();

  void setTip(shell::ITip* tip) { m_tip = tip; }
  void setOnClose(Callback fn) { m_onClose = std::move(fn); }
  void setShortcut(const std::string& name, Callback fn) { m_shortcuts[name] = std::move(fn); }
  void setOnThrowClick(Callback fn) { m_onThrowClick = std::move(fn); }
  void setOnMoveCom(Callback fn) { m_onMoveCom = std::move(fn); }
  void setOnDicePlayCom(Callback fn) { m_onDicePlayCom = std::move(fn); }
  void setGetMapData(Callback fn) { m_getMapData = std::move(fn); }
  void setOnSelectPoint(std::function<void(int)> fn) { m_onSelectPoint = std::move(fn); }

  // Walks the piece to the square; 0 or less, or the current square, does nothing.
  void updateMyPos(int square);
  // Places the piece at once and aims the visible area at its cell.
  void initMyPos(int square);
  void playerIcon(const std::string& url);
  // Pictures and tips of the layer's squares; nothing before a path is laid.
  void updateChessInfo(const std::vector<ChessInfoPtr>& squares);
  // Lays the path: entry k is the cell of square k + 1.
  void updateChessMap(const std::vector<int>& cells);
  // A new layer asks for its map and shows its number.
  void currLayer(int layer);
  int currLayer() const { return m_layer; }
  // Plays the die for 1..6; other results do nothing.
  void doThrow(int result);
  bool isDicePlaying() const { return m_dicePlaying; }
  bool isMoving() const { return m_moving; }
  void updateAwardMsg(const std::string& html);
  void bg(const platform::DisplayObjectPtr& picture);
  void initAvatar(const std::string& sign, const std::shared_ptr<scene::IWorldFrame>& figure);
  void updateCoolTime(int seconds);
  void hideBuyPointWin();
  void updateBuyPointCost(int price);
  void showTextTip(const std::string& text);
  void clear();

  // The per-frame step: the piece's walk, then the figure.
  void frame();

  // The square the piece stands on or walks from.
  int currSquare() const { return m_current; }

  // --- Read by tests
  const std::shared_ptr<ChessBox>& cell(int number) const;
  std::size_t pathLength() const { return m_path.size(); }
  platform::Point markerPosition() const;
  platform::Point visibleOrigin() const { return m_visible; }
  const platform::SpritePtr& marker() const { return m_marker; }
  const platform::MovieClipPtr& die() const { return m_throw; }
  const platform::TextFieldPtr& awardText() const { return m_award; }
  const platform::DisplayObjectPtr& buyPointButton() const { return m_buyPointButton; }
  const std::shared_ptr<BuyPoint>& buyPointWin() const { return m_buyPoint; }
  bool coolTimeShown() const;
  std::string coolTimeText() const;
  std::string layerText() const;

 private:
  struct Step {
    std::shared_ptr<ChessBox> cell;
    int index = 0;
    ChessInfoPtr info;
  };

  void buildBoard(const platform::DisplayObjectPtr& place);
  // The centre of the square's cell; square 1 is the path's first entry.
  platform::Point centreOf(int square) const;
  const Step* stepOf(int square) const;
  void computeStep();
  void aimAt(const platform::Point& point);
  void applyVisible();
  void walk();
  void endWalk();
  void animateFigure();
  void openBuyPoint();

  mutable platform::DisplayObjectContainerPtr m_content;
  shell::ITip* m_tip = nullptr;
  Callback m_onClose;
  std::map<std::string, Callback> m_shortcuts;
  Callback m_onThrowClick;
  Callback m_onMoveCom;
  Callback m_onDicePlayCom;
  Callback m_getMapData;
  std::function<void(int)> m_onSelectPoint;

  std::vector<std::shared_ptr<ChessBox>> m_cells;
  std::vector<Step> m_path;
  platform::SpritePtr m_boardLayer;
  platform::SpritePtr m_bgLayer;
  std::unique_ptr<platform::ScrollRect> m_boardScroll;
  std::unique_ptr<platform::ScrollRect> m_bgScroll;
  platform::DisplayObjectPtr m_bgPicture;
  double m_visibleWidth = 0;
  double m_visibleHeight = 0;
  platform::Point m_visible;
  platform::Point m_visibleTarget;

  platform::MovieClipPtr m_throw;
  platform::MovieClipPtr m_dice;
  platform::SpritePtr m_marker;
  platform::SpritePtr m_head;
  std::shared_ptr<ui::Image> m_headPicture;
  platform::TextFieldPtr m_award;
  items::ItemLinkTip m_awardTip;
  platform::SpritePtr m_coolTime;
  platform::TextFieldPtr m_coolTimeText;
  platform::TextFieldPtr m_layerText;
  platform::DisplayObjectPtr m_buyPointButton;
  std::shared_ptr<BuyPoint> m_buyPoint;
  std::shared_ptr<shell::TextTip> m_textTip;
  std::shared_ptr<scene::IWorldFrame> m_figure;

  int m_layer = -1;
  int m_current = 0;
  int m_target = 0;
  bool m_forward = true;
  bool m_moving = false;
  bool m_dicePlaying = false;
  int m_frameCount = FRAMES_PER_SQUARE;
  double m_dx = 0;
  double m_dy = 0;
  double m_lastX = 0;
  int m_diceResult = 1;
  int m_buyPointCost = 0;

  platform::ListenerScope m_listeners;
  platform::ListenerScope m_frames;
};

}  // namespace loot
