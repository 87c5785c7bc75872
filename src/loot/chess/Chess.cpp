/*
 * Drives the dice board window: init() collects the symbol's parts and builds the grid, and has to
 * run before the calls that lay the path, place the piece or throw the die. updateChessMap() then
 * turns cell numbers into m_path, and updateChessInfo() fills those steps with pictures and tips.
 * updateMyPos() only sets a target; the frame listener carries the piece there and endWalk()
 * reports the arrival. m_moving and m_dicePlaying together block a new throw or point choice until
 * the running one is done.
 */
#include "loot/chess/Chess.h"

#include <algorithm>
#include <cmath>

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/utils/TimeFormat.h"
#include "launcher/URI.h"
#include "loot/ChessViewLang.h"
#include "loot/chess/BuyPoint.h"
#include "loot/chess/ChessBox.h"
#include "loot/dragon/ClipLabel.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/ScrollRect.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/text/TextField.h"
#include "scene/IWorldFrame.h"
#include "scene/MapStatic.h"
#include "shell/effects/TextTip.h"
#include "shell/tip/ITip.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace loot {

namespace {

// 27 columns of 45 make 1215 pixels, and 35 rows of 34 make 1190.
constexpr double kBoardWidth = Chess::MAX_COL_COUNT * Chess::IconW;
constexpr double kBoardHeight = Chess::MAX_ROW_COUNT * Chess::IconH;
// Where floating texts start, and the design screen the dialog is centred on.
constexpr double kTextTipX = 600;
constexpr double kTextTipY = 300;
constexpr double kDesignWidth = 800;
constexpr double kDesignHeight = 480;

// A layer that scrolls over the whole board: a clear backing keeps its measured size.
platform::SpritePtr boardLayer() {
  auto layer = std::make_shared<platform::Sprite>();
  auto backing = std::make_shared<platform::Shape>();
  backing->graphics().beginFill(0x000000, 0);
  // The larger of board and background counts on each axis, so a layer measures 1215 by 1200.
  backing->graphics().drawRect(0, 0, std::max(kBoardWidth, Chess::BG_SIZE),
                               std::max(kBoardHeight, Chess::BG_SIZE));
  backing->graphics().endFill();
  layer->addChild(backing);
  layer->setMouseEnabled(false);
  return layer;
}

}  // namespace

Chess::Chess() { setSpriteInstance("Win", ASSET); }

Chess::~Chess() { clear(); }

platform::DisplayObjectContainerPtr Chess::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void Chess::init() {
  auto& win = *_spriteInstance;
  m_listeners.listen(*ui::requirePart(win, "_btnClose"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       if (const auto fn = m_onClose) fn();
                     });
  // The row of shortcuts stays hidden with its toggle: the row is never shown.
  ui::requirePart(win, "_FunctionBarBtn")->setVisible(false);
  const auto row = std::make_shared<platform::Sprite>();
  row->setVisible(false);
  win.addChild(row);
  for (const char* name : SHORTCUTS) {
    const auto button = ui::requirePart(win, std::string("_Btn") + name);
    row->addChild(button);
    m_listeners.listen(
        *button, platform::MouseEvent::CLICK, [this, key = std::string(name)](platform::Event&) {
          // The callback is looked up at the click, not here at set-up, so setShortcut() also
          // works after init(). A name without a callback does nothing.
          if (const auto it = m_shortcuts.find(key); it != m_shortcuts.end() && it->second) {
            const auto fn = it->second;
            fn();
          }
        });
  }
  ui::requirePart(win, "_BtnHelp");
  buildBoard(ui::requirePart(win, "_McBoxLayer"));

  m_throw = ui::requirePart<platform::MovieClip>(win, "_McThrow");
  m_dice = ui::requirePart<platform::MovieClip>(*m_throw, "dice");
  m_throw->gotoAndStop(1);
  m_dice->gotoAndStop(m_diceResult);
  // The clip's "dice" child is fetched again at this label because a frame change can rebuild the
  // children, which would leave m_dice pointing at one no longer shown. The result stored by
  // doThrow() is put on the new one.
  ClipLabel::on(*m_throw, "getNum", [this] {
    m_dice = ui::requirePart<platform::MovieClip>(*m_throw, "dice");
    m_dice->gotoAndStop(m_diceResult);
  });
  // The playing flag falls before the callback, so a handler that asks isDicePlaying() or starts
  // the next throw finds the die free.
  ClipLabel::on(*m_throw, "playCom", [this] {
    m_throw->stop();
    m_dicePlaying = false;
    if (const auto fn = m_onDicePlayCom) fn();
  });
  m_listeners.listen(*m_throw, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (m_moving || m_dicePlaying) return;
    if (const auto fn = m_onThrowClick) fn();
  });

  m_award = ui::requirePart<platform::TextField>(
      *ui::requirePart<platform::Sprite>(win, "_McAwardList"), "_txt");
  m_award->setAutoSize(platform::TextFieldAutoSize::Left);
  // An item name in the drop message is a link to that item's tooltip.
  m_listeners.listen<platform::TextEvent>(*m_award, platform::TextEvent::LINK,
                                          [this](platform::TextEvent& event) {
                                            platform::Stage* stage = _spriteInstance->stage();
                                            if (stage != nullptr && m_tip != nullptr)
                                              m_awardTip.show(stage->loop(), *m_tip, event.text);
                                          });

  m_marker = ui::requirePart<platform::Sprite>(win, "_McIcon");
  // Index 0 is removed each time because the remaining children move down. The count check covers
  // a marker with fewer than three, and "_icon" is looked up among what is left.
  for (int i = 0; i < 3 && m_marker->numChildren() > 0; ++i) m_marker->removeChildAt(0);
  m_head = ui::requirePart<platform::Sprite>(*m_marker, "_icon");
  // The marker stays hidden until the head picture requested in playerIcon() has loaded.
  m_marker->setVisible(false);
  m_marker->setMouseEnabled(false);
  m_marker->setMouseChildren(false);

  m_coolTime = ui::requirePart<platform::Sprite>(win, "_mcCoolTime");
  m_coolTimeText = ui::requirePart<platform::TextField>(*m_coolTime, "_Txt");
  m_coolTime->setVisible(false);
  m_layerText = ui::requirePart<platform::TextField>(win, "_TxtLayer");

  m_buyPointButton = ui::requirePart(win, "_btnBuyPoint");
  m_listeners.listen(*m_buyPointButton, platform::MouseEvent::CLICK,
                     [this](platform::Event&) { openBuyPoint(); });
  m_frames.listen(win, platform::Event::ENTER_FRAME, [this](platform::Event&) { frame(); });
}

// Replaces the placeholder with two scrolling layers of the same position. Its size is read before
// it is removed and becomes the size of the visible window that aimAt() and both scroll areas work
// with.
void Chess::buildBoard(const platform::DisplayObjectPtr& place) {
  auto& win = *_spriteInstance;
  m_visibleWidth = place->width();
  m_visibleHeight = place->height();
  const double x = place->x();
  const double y = place->y();
  win.removeChild(place);
  m_bgLayer = boardLayer();
  m_boardLayer = boardLayer();
  for (const auto& layer : {m_bgLayer, m_boardLayer}) {
    layer->setX(x);
    layer->setY(y);
  }
  // Both go in at index 1, so the second insertion pushes the first up: the background ends below
  // the board. Swapping the lines would cover the cells with the picture.
  win.addChildAt(m_boardLayer, 1);
  win.addChildAt(m_bgLayer, 1);
  m_cells.reserve(MAX_ROW_COUNT * MAX_COL_COUNT);
  // Row by row order makes a cell's number row * 27 + col, which cell() relies on. Number 100 is
  // row 3, column 19, so it lies at x 855, y 102; the last number is 944.
  for (int row = 0; row < MAX_ROW_COUNT; ++row) {
    for (int col = 0; col < MAX_COL_COUNT; ++col) {
      auto cell = std::make_shared<ChessBox>();
      const auto shown = cell->content();
      shown->setX(col * IconW);
      shown->setY(row * IconH);
      shown->setVisible(false);
      m_boardLayer->addChild(shown);
      m_cells.push_back(std::move(cell));
    }
  }
  m_boardScroll =
      std::make_unique<platform::ScrollRect>(win, m_boardLayer, m_visibleWidth, m_visibleHeight);
  m_bgScroll =
      std::make_unique<platform::ScrollRect>(win, m_bgLayer, m_visibleWidth, m_visibleHeight);
}

// Returns a reference, so a number outside the grid yields a static empty pointer instead of a
// temporary. Callers have to test it.
const std::shared_ptr<ChessBox>& Chess::cell(int number) const {
  static const std::shared_ptr<ChessBox> none;
  if (number < 0 || number >= static_cast<int>(m_cells.size())) return none;
  return m_cells[static_cast<std::size_t>(number)];
}

platform::Point Chess::markerPosition() const {
  return m_marker ? platform::Point{m_marker->x(), m_marker->y()} : platform::Point{};
}

// Squares count from 1 and m_path from 0. Square 0, the value of m_current before the piece is
// placed, gives null. The pointer goes stale as soon as updateChessMap() or clear() empties
// m_path.
const Chess::Step* Chess::stepOf(int square) const {
  if (square < 1 || square > static_cast<int>(m_path.size())) return nullptr;
  return &m_path[static_cast<std::size_t>(square - 1)];
}

// A square that is not on the path gives the marker's present position, so a walk towards it gets
// a step of zero. For the cell at 855, 102 the centre is 877.5, 119.
platform::Point Chess::centreOf(int square) const {
  const Step* step = stepOf(square);
  if (!step) return markerPosition();
  const auto shown = step->cell->content();
  return {shown->x() + IconW / 2, shown->y() + IconH / 2};
}

// Hides the whole grid and removes its tips before showing the new path's cells. Clearing m_path
// also drops the square data, so updateChessInfo() has to follow each new map. Numbers outside the
// grid add no step.
void Chess::updateChessMap(const std::vector<int>& cells) {
  for (const auto& each : m_cells) {
    each->content()->setVisible(false);
    if (m_tip) m_tip->removeTarget(each->content());
  }
  m_path.clear();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto& shown = cell(cells[i]);
    if (!shown) continue;
    shown->content()->setVisible(true);
    // Looks alternate along the path: the first entry gets 0, the second 1, the third 0 again.
    shown->bgType(static_cast<int>(i % 2));
    m_path.push_back({shown, static_cast<int>(i), nullptr});
  }
  // Adding the marker last puts it above the cells. As a child of this layer it shares their
  // coordinates and scrolls with them.
  m_boardLayer->addChild(m_marker);
}

void Chess::updateChessInfo(const std::vector<ChessInfoPtr>& squares) {
  if (m_path.empty()) return;
  for (const ChessInfoPtr& info : squares) {
    if (!info) continue;
    const int square = info->currStep();
    // currStep() is the position within the layer, so data for squares beyond the laid path is
    // passed over.
    if (square < 1 || square > static_cast<int>(m_path.size())) continue;
    Step& step = m_path[static_cast<std::size_t>(square - 1)];
    step.info = info;
    const bool shows = info->icon() != ChessInfo::NONE && info->bShowIcon();
    step.cell->icon(shows ? std::optional(launcher::URI::chessIconUrl() + info->icon())
                          : std::nullopt);
    if (m_tip && info->tip() != ChessInfo::NONE)
      m_tip->addTarget(step.cell->content(), info->tip());
  }
}

// The first layer set counts as new because m_layer starts at -1. The number is stored before the
// map is requested, so a handler that reads currLayer() gets the new one.
void Chess::currLayer(int layer) {
  if (layer == m_layer) return;
  m_layer = layer;
  if (const auto fn = m_getMapData) fn();
  m_layerText->setText(std::to_string(layer));
}

// Equal current and target squares leave walk() with nothing to do. An unknown square leaves both
// the marker and the aim where they were.
void Chess::initMyPos(int square) {
  m_current = square;
  m_target = square;
  const platform::Point centre = centreOf(square);
  m_marker->setX(centre.x);
  m_marker->setY(centre.y);
  if (const Step* step = stepOf(square)) {
    const auto shown = step->cell->content();
    aimAt({shown->x(), shown->y()});
  }
  applyVisible();
}

void Chess::aimAt(const platform::Point& point) {
  m_visibleTarget.x =
      std::clamp(point.x - m_visibleWidth / 2, 0.0, std::max(0.0, kBoardWidth - m_visibleWidth));
  m_visibleTarget.y =
      std::clamp(point.y - m_visibleHeight / 2, 0.0, std::max(0.0, kBoardHeight - m_visibleHeight));
}

// Runs on placement and at the end of a walk. In between, walk() changes only m_visibleTarget, so
// the board itself does not scroll while the piece is under way.
void Chess::applyVisible() {
  m_visible = m_visibleTarget;
  m_boardScroll->setOffset(m_visible);
  m_bgScroll->setOffset(m_visible);
}

void Chess::updateMyPos(int square) {
  if (square <= 0 || square == m_current) return;
  m_target = square;
  m_forward = m_current < square;
  computeStep();
  m_moving = true;
}

// Splits the way to the neighbouring square into 15 equal moves, with the neighbour held within
// the path. One cell to the right gives 45 / 15 = 3 pixels a frame. One cell down gives 34 / 15,
// about 2.27, which is cut to 2 when walking forward. Fifteen such moves cover 30 of the 34
// pixels, and walk() makes up the rest by setting the marker on the exact centre.
void Chess::computeStep() {
  const int last = static_cast<int>(m_path.size());
  const int next = m_forward ? std::min(m_current + 1, last) : std::max(m_current - 1, 1);
  const platform::Point centre = centreOf(next);
  m_dx = (centre.x - m_marker->x()) / FRAMES_PER_SQUARE;
  m_dy = (centre.y - m_marker->y()) / FRAMES_PER_SQUARE;
  if (m_forward) {
    m_dx = std::trunc(m_dx);
    m_dy = std::trunc(m_dy);
  }
}

// The walk goes first because the figure's direction and pose depend on the m_lastX and m_moving
// it leaves behind.
void Chess::frame() {
  walk();
  animateFigure();
}

// Moves the marker by m_dx and m_dy each frame. Once the frame count reaches FRAMES_PER_SQUARE,
// m_current goes on by one square in the walking direction and the marker is set on its centre, so
// rounding never builds up over a long walk.
void Chess::walk() {
  if (m_current == m_target || !m_marker) return;
  bool ended = false;
  if (m_frameCount >= FRAMES_PER_SQUARE) {
    m_frameCount = 0;
    m_current += m_forward ? 1 : -1;
    ended = m_current == m_target;
    const platform::Point centre = centreOf(m_current);
    m_marker->setX(centre.x);
    m_marker->setY(centre.y);
    // Reaching a square takes its picture off unless bShowIconDelay() holds it. The flag is
    // cleared along with the cell so that the next updateChessInfo() with the same data does not
    // bring the picture back; squares for which movesOn() is true keep their flag.
    if (const Step* step = stepOf(m_current); step && step->info && !step->info->bShowIconDelay()) {
      step->info->bShowIcon(false);
      step->cell->icon(std::nullopt);
    }
    if (ended) {
      // Cleared before endWalk() because its callback may start the next walk, which sets the flag
      // again; clearing it afterwards would undo that.
      m_moving = false;
      endWalk();
    } else {
      computeStep();
    }
  }
  ++m_frameCount;
  // A walk started from the callback makes its first move on the next frame.
  if (ended) return;
  m_lastX = m_marker->x();
  m_marker->setX(m_marker->x() + m_dx);
  m_marker->setY(m_marker->y() + m_dy);
  aimAt(markerPosition());
}

// Scrolls the board to the piece, reports the arrival, then shows how far the square sends it on
// or back. The step is looked up after the callback, since a handler may lay a new path and leave
// an earlier pointer dangling. A forward value wins over a back value.
void Chess::endWalk() {
  applyVisible();
  if (const auto fn = m_onMoveCom) fn();
  const Step* step = stepOf(m_current);
  if (!step || !step->info) return;
  if (step->info->forward() > 0) {
    showTextTip(ChessViewLang::Advance() + std::to_string(step->info->forward()) +
                ChessViewLang::Step());
  } else if (step->info->back() > 0) {
    showTextTip(ChessViewLang::Back() + std::to_string(step->info->back()) + ChessViewLang::Step());
  }
}

void Chess::animateFigure() {
  if (!m_figure) return;
  // The figure's clock advances a fixed 30 ms a frame, whatever time really passed.
  m_figure->pass(FIGURE_STEP_MS);
  if (m_moving) {
    // An unchanged x counts as moving right, so on a purely vertical stretch the figure faces 1.
    m_figure->setDirection(m_marker->x() >= m_lastX ? 1 : -1);
    m_figure->updateBodyUrl(scene::MapStatic::RUN);
  } else {
    m_figure->updateBodyUrl(scene::MapStatic::STAND);
  }
}

void Chess::initAvatar(const std::string&, const std::shared_ptr<scene::IWorldFrame>& figure) {
  m_figure = figure;
  if (!figure) return;
  figure->updateBodyUrl(scene::MapStatic::STAND);
  figure->setDirection(1);
  const auto shown = figure->content();
  shown->setScaleX(1);
  shown->setScaleY(1);
  m_marker->addChild(shown);
}

void Chess::playerIcon(const std::string& url) {
  m_boardLayer->addChild(m_marker);
  m_headPicture = ui::Image::create(std::nullopt, false, 0);
  // The picture lies inside the marker: a strong hold here would keep both alive for good.
  m_headPicture->onComplete = [marker = std::weak_ptr(m_marker)] {
    if (const auto shown = marker.lock()) shown->setVisible(true);
  };
  m_head->addChild(m_headPicture);
  // Loading starts only after the handler is set and the picture attached, so even an immediate
  // completion shows the marker.
  m_headPicture->initUrl(url);
}

// The result is stored before the clip starts, because the "getNum" handler reads it during play.
// Frame 1 is the resting frame, so play begins at 2.
void Chess::doThrow(int result) {
  if (result < 1 || result > 6) return;
  m_diceResult = result;
  m_dicePlaying = true;
  m_throw->gotoAndPlay(2);
}

void Chess::updateAwardMsg(const std::string& html) {
  m_award->setHeight(1);
  m_award->setHtmlText(html);
}

// Null just takes the old picture away. Others are stretched to 1200 by 1200 whatever their own
// proportions.
void Chess::bg(const platform::DisplayObjectPtr& picture) {
  if (m_bgPicture && m_bgPicture->parent()) m_bgLayer->removeChild(m_bgPicture);
  m_bgPicture = picture;
  if (!picture) return;
  picture->setWidth(BG_SIZE);
  picture->setHeight(BG_SIZE);
  m_bgLayer->addChild(picture);
}

void Chess::updateCoolTime(int seconds) {
  m_coolTime->setVisible(seconds > 0);
  // The lower bound matters for the cast: -1 would otherwise become 4294967295 seconds.
  m_coolTimeText->setText(
      core::TimeFormat::timeFormat1(static_cast<std::uint32_t>(std::max(seconds, 0))));
}

// These three getters also answer before init(), when the parts are still null.
bool Chess::coolTimeShown() const { return m_coolTime && m_coolTime->visible(); }
std::string Chess::coolTimeText() const { return m_coolTimeText ? m_coolTimeText->text() : ""; }
std::string Chess::layerText() const { return m_layerText ? m_layerText->text() : ""; }

// Creates the dialog on first use and keeps it for later openings. A dialog 300 wide is placed at
// x 250, half of 800 less half of 300. The price is passed on again each time, since it may have
// arrived before the dialog existed.
void Chess::openBuyPoint() {
  if (!m_buyPoint) {
    m_buyPoint = std::make_shared<BuyPoint>();
    m_buyPoint->setOnClose([this] { hideBuyPointWin(); });
    m_buyPoint->setOnSelectPoint([this](int point) {
      // The dialog can stay open during a throw or walk, so a choice is checked again here.
      if (m_moving || m_dicePlaying) return;
      if (const auto fn = m_onSelectPoint) fn(point);
    });
  }
  const auto shown = m_buyPoint->content();
  shown->setX(kDesignWidth * 0.5 - shown->width() * 0.5);
  shown->setY(kDesignHeight * 0.5 - shown->height() * 0.5);
  m_buyPoint->updateBuyPointCost(m_buyPointCost);
  _spriteInstance->addChild(shown);
}

// Only detaches the dialog; the object and its callbacks stay for the next opening.
void Chess::hideBuyPointWin() {
  if (!m_buyPoint) return;
  const auto shown = m_buyPoint->content();
  if (const auto parent = shown->parent()) parent->removeChild(shown);
}

void Chess::updateBuyPointCost(int price) {
  m_buyPointCost = price;
  if (m_buyPoint) m_buyPoint->updateBuyPointCost(price);
}

// Needs the stage's loop, so a text asked for while the window is off the stage is dropped.
void Chess::showTextTip(const std::string& text) {
  if (!m_textTip) {
    const auto stage = _spriteInstance->stage();
    if (!stage) return;
    m_textTip = std::make_shared<shell::TextTip>(stage->loop());
    _spriteInstance->addChild(m_textTip);
  }
  m_textTip->show(text, kTextTipX, kTextTipY);
}

// Runs from the destructor too, so it has to stand being called twice and on a board that was
// never initialised. Listeners go first, so no click or frame reaches a half-cleared board. The
// dialog and the clip labels hold callbacks that capture this object, hence their explicit
// release. m_tip is a plain pointer used here: the tip has to outlive the board or be unset first.
void Chess::clear() {
  m_listeners.clear();
  m_frames.clear();
  if (m_buyPoint) {
    hideBuyPointWin();
    m_buyPoint->clear();
    m_buyPoint.reset();
  }
  for (const auto& each : m_cells) {
    if (m_tip) m_tip->removeTarget(each->content());
    each->clear();
  }
  m_path.clear();
  if (m_throw) {
    ClipLabel::off(*m_throw, "getNum");
    ClipLabel::off(*m_throw, "playCom");
  }
  m_figure.reset();
  baseClear();
}

}  // namespace loot
