/*
 * Draws the card-flipping window and turns its mouse events into callbacks, while its caller
 * supplies the data and makes the decisions. configBaseUI() finds the movie's parts and creates
 * the prize lines; the update and render methods write into those parts, so they need it to have
 * run. Prize data passes through m_rows: updateResultItemData() fills it, updateCardData() marks
 * rows won and sortFlipCardItemInfo() shows a sorted copy. Hover tips go through the service given
 * to tip(), which has to be set before they can register. clear() undoes the registrations and
 * ends the window's use.
 */
#include "fatecard/room/MingPaiRoom.h"

#include <algorithm>

#include "commerce/ShopEnum.h"
#include "core/CustomObject.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "core/utils/FilterUtils.h"
#include "core/utils/Lang.h"
#include "core/utils/TimeFormat.h"
#include "fatecard/PaiRandType.h"
#include "fatecard/hand/MaJiang.h"
#include "fatecard/room/FlipCardItemInfo.h"
#include "fatecard/room/MingPaiRoomViewLang.h"
#include "hud/EventQueueData.h"
#include "items/ItemBasicLang.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextField.h"
#include "shell/effects/MovieEffect.h"
#include "shell/tip/ITip.h"
#include "ui/ChangeColor.h"
#include "ui/SymbolParts.h"

namespace fatecard {

namespace {

constexpr int kRowGapX = 46;
constexpr int kRowGapY = 5;
constexpr int kMoneySize = 11;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kYellow = 0xFFF200;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr double kEffectScaleX = 1.8;
constexpr double kEffectScaleY = 0.55;
constexpr const char* kWonColour = "#666666";

// The text goes in unescaped, so markup such as a trailing <br> keeps working inside the red part.
std::string red(const std::string& text) { return "<font color=\"#ff0000\">" + text + "</font>"; }

// The prize classes a room's tip names after `Get`.
std::string roomNames(int room) {
  using Lang = MingPaiRoomViewLang;
  switch (room) {
    case 1:
      return Lang::MingHunG();
    case 2:
    case 3:
      return Lang::MingHunG() + "、" + Lang::MingHunB();
    case 4:
      return Lang::MingHunB() + "、" + Lang::MingHunP();
    default:
      return {};
  }
}

// A won prize's line: its first colour code becomes grey.
std::string greyed(std::string name) {
  // For `<font color="#ff0000">X</font>` the hash is at 13 and the next quote at 20, so seven
  // characters are replaced. A name without a hash, or without a quote after it, comes back
  // unchanged.
  const auto hash = name.find('#');
  if (hash == std::string::npos) return name;
  const auto quote = name.find('"', hash);
  if (quote == std::string::npos) return name;
  return name.replace(hash, quote - hash, kWonColour);
}

character::PlayerController& player() { return *core::Controller::getInstance().playerCtrl(); }

platform::Loop& loop() { return core::View::getInstance().stage()->loop(); }

}  // namespace

MingPaiRoom::MingPaiRoom() { setSpriteInstance("MainMingPaiRoom", ASSET); }

MingPaiRoom::~MingPaiRoom() { clear(); }

// The index isn't checked: callers must pass 0 to MAX_ROOM_NUM - 1.
platform::DisplayObjectContainerPtr MingPaiRoom::room(int i) const {
  return m_rooms[static_cast<std::size_t>(i)];
}

void MingPaiRoom::configBaseUI() {
  TitleWindow::configBaseUI();
  _spriteInstance->setScaleX(launcher::Config::MapScaleX());
  _spriteInstance->setScaleY(launcher::Config::MapScaleY());
  m_guideButton = getChild("_FlopGuideBtn");
  if (const auto frame =
          std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChild("_win"))) {
    if (const auto close = frame->getChildByName("TitleWindowClose")) {
      // The last child index is the topmost, so the close button is drawn over the rest of its
      // frame.
      frame->setChildIndex(close, frame->numChildren() - 1);
    }
  }
  for (Blink* blink : {&m_ingot, &m_coins, &m_hunLi}) {
    blink->blinker = std::make_shared<ui::ChangeColor>(loop());
  }
  for (int i = 0; i < MAX_ROOM_NUM; ++i) {
    auto button = ui::requirePart<platform::MovieClip>(*this, "_Room" + std::to_string(i));
    m_rooms[static_cast<std::size_t>(i)] = button;
    // Frames count from 1 and rooms from 0, so room 0 stops on frame 1 and room 4 on frame 5.
    button->gotoAndStop(i + 1);
    if (const auto time = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            button->getChildByName("_mcTime"))) {
      time->setVisible(false);
      if (const auto text = std::dynamic_pointer_cast<platform::InteractiveObject>(
              time->getChildByName("_txt"))) {
        // The countdown lies on the button; without this its text could take the mouse events
        // itself.
        text->setMouseEnabled(false);
      }
    }
    button->setButtonMode(true);
    m_listeners.listen(*button, platform::MouseEvent::CLICK, [this, i](platform::Event&) {
      // The callback is copied before it runs, so it stays alive even if it closes the window and
      // the member goes away. The other handlers here do the same.
      if (const auto callback = m_onCickRoom) callback(i);
    });
    if (i == 0) {
      // Room 0's tip depends on the time left in a queue, so it is built again each time the
      // pointer enters.
      m_listeners.listen(*button, platform::MouseEvent::ROLL_OVER,
                         [this](platform::Event&) { showRoom0Tip(); });
    }
  }
  // The hidden room keeps its slot in m_rooms, so that array indexes still equal room numbers.
  m_rooms[HIDDEN_ROOM]->setVisible(false);
  for (int i = 0; i < MAX_CARD_NUM; ++i) {
    auto card = ui::requirePart<platform::MovieClip>(*this, "_Card" + std::to_string(i));
    m_cards[static_cast<std::size_t>(i)] = card;
    // A revealed tile becomes a child of the card; with children shut off, a click on the tile
    // still counts as a click on the card.
    card->setMouseChildren(false);
    card->setButtonMode(true);
    m_listeners.listen(*card, platform::MouseEvent::CLICK, [this, i](platform::Event&) {
      if (const auto callback = m_onCickCard) callback(i);
    });
  }
  m_autoSwap = ui::requirePart(*this, "_AutoSwapCardBtn");
  if (const auto button = std::dynamic_pointer_cast<platform::Sprite>(m_autoSwap)) {
    button->setButtonMode(true);
    button->setUseHandCursor(true);
  }
  m_listeners.listen(*m_autoSwap, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (const auto callback = m_onAutoSwapCard) callback();
  });
  m_flipConsume = ui::requirePart<platform::TextField>(*this, "_flipConsume");
  m_ingot.field = ui::requirePart<platform::TextField>(*this, "_gold");
  m_coins.field = ui::requirePart<platform::TextField>(*this, "_money");
  m_hunLi.field = ui::requirePart<platform::TextField>(*this, "_hunliTxt");
  m_output = ui::requirePart<platform::TextField>(*this, "_txtCurrRoomOutput");
  // This part only marks where the prize grid starts: it leaves the display, but its position is
  // still read below.
  const auto origin = ui::requirePart(*this, "_TragetList");
  _spriteInstance->removeChild(origin);
  for (int i = 0; i < MAX_ITEM_NUM; ++i) {
    auto line = std::make_shared<FlipCardItemInfo>();
    const auto& shown = line->content();
    shown->setX((i % 4) * (shown->width() + kRowGapX) + origin->x());
    shown->setY((i / 4) * (shown->height() + kRowGapY) + origin->y());
    _spriteInstance->addChild(shown);
    m_lines.push_back(std::move(line));
  }
  m_gotoHand = ui::requirePart(*this, "_BtnMingPaiView");
  // The prize lines were added on top of the existing children, so the button is raised above them
  // again.
  _spriteInstance->setChildIndex(m_gotoHand, _spriteInstance->numChildren() - 1);
  m_listeners.listen(*m_gotoHand, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (const auto callback = m_onGotoMingPaiView) callback();
  });
  const auto& suits = character::PlayerController::ZhuanYunShiTypeNames;
  for (int i = 0; i < SUITS; ++i) {
    const auto suit = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        getChild("_McItem" + std::to_string(i)));
    if (!suit) continue;
    if (const auto name =
            std::dynamic_pointer_cast<platform::TextField>(suit->getChildByName("_Name"))) {
      name->setText(suits[static_cast<std::size_t>(i)]);
    }
  }
}

void MingPaiRoom::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // Runs last because the callback may drop this window; nothing here touches a member after it.
  if (const auto callback = m_onClose) callback();
}

void MingPaiRoom::curroom(int) { updateRoomTip(); }

void MingPaiRoom::updateFlipCost(const std::string& text) {
  m_flipConsume->setText(text);
  // The tips mark prices the player can't pay, so they are worked out again along with the flip
  // price. The render methods for the currencies don't do this.
  updateRoomTip();
}

// Builds each room's tip from its PaiRandType row: required level, price and prize classes, with
// unmet conditions in red. It reads the player's present level and money, so it has to be called
// again after these change.
void MingPaiRoom::updateRoomTip() {
  character::PlayerController& me = player();
  for (int i = 0; i < MAX_ROOM_NUM; ++i) {
    // With the room flag at 0, room 0 keeps the tip and filters it has; showRoom0Tip() stops on
    // the same condition.
    if (i == 0 && SwapcardData::room_flag() == 0) continue;
    const auto& row = PaiRandType::getPaiRandType(i);
    const int level = items::ItemType::intField(row, "level");
    const bool low = me.level() < level;
    std::string text = MingPaiRoomViewLang::NeedLevel() + "：" + std::to_string(level) + "<br>";
    if (low) text = red(text);
    // The empty list matters: it takes the grey off a room once the player has reached its level.
    room(i)->setFilters(low ? core::FilterUtils::grayFilterArr()
                            : std::vector<platform::BitmapFilterPtr>{});
    const int item = items::ItemType::intField(row, "costitemid");
    // -1 means that no item can stand in for the price. Otherwise the item comes first, joined to
    // the price by "or". Its name is escaped because the tip is HTML.
    if (item != -1) text += platform::escapeHtml(items::ItemType::getName(item)) + "×1 或 ";
    const int kind = items::ItemType::intField(row, "costtype");
    const int price = items::ItemType::intField(row, "costvalue");
    std::string cost = MingPaiRoomViewLang::Cost() + "：" + std::to_string(price) +
                       MingPaiRoomViewLang::CurrencyName(kind) + "<br>";
    // Only coins and ingots are compared. A price in another currency stays uncoloured, whatever
    // the player holds.
    const bool short_ = (kind == commerce::ShopEnum::EM_SHOP_MONEY_COMMON && me.coins() < price) ||
                        (kind == commerce::ShopEnum::EM_SHOP_MONEY_GOLD && me.ingot() < price);
    text += short_ ? red(cost) : cost;
    text += MingPaiRoomViewLang::Get() + "：" + roomNames(i);
    // Stored even when no tip service is set, so roomTip() still reports the text.
    m_roomTips[static_cast<std::size_t>(i)] = text;
    if (m_tip) m_tip->addTarget(room(i), text);
  }
}

void MingPaiRoom::showRoom0Tip() {
  if (SwapcardData::room_flag() == 0) return;
  const auto queue = hud::EventQueueData::getQueue(hud::EventQueueData::MING_PAI_FRESH_QUEUE_ID);
  std::string text;
  if (queue && queue->Status() == hud::EventQueueData::EM_QUEUE_BUSY) {
    // Rounds up to whole minutes: 60000 ms gives 1 and 61000 ms gives 2, so a busy queue with time
    // left doesn't show 0.
    const std::uint32_t minutes = queue->LifeTime / 60000 + (queue->LifeTime % 60000 != 0 ? 1 : 0);
    text = core::Lang::sprintf(MingPaiRoomViewLang::CoolTime(), minutes);
  } else {
    text = MingPaiRoomViewLang::Refresh() +
           core::CustomObject::field(PaiRandType::getPaiRandType(0), "name");
  }
  // Replaces the text from updateRoomTip(), until that method next runs with a room flag other
  // than 0.
  m_roomTips[0] = text;
  if (m_tip) m_tip->addTarget(room(0), text);
}

// Starts the rows afresh with nothing won, so updateCardData() has to follow to mark the revealed
// prizes again. Rows keep the order of `prizes`, which is what ResultIndex refers to.
void MingPaiRoom::updateResultItemData(const std::vector<SwapcardData::Prize>& prizes) {
  m_rows.clear();
  for (int i = 0; i < MAX_ITEM_NUM; ++i) {
    // There are always twelve rows: missing prizes are described from an empty slot, and prizes
    // after the twelfth are ignored.
    const bool present = i < static_cast<int>(prizes.size());
    SwapcardData::PrizeSlot prize;
    if (present) prize = prizes[static_cast<std::size_t>(i)];
    Row row{SwapcardData::getResultDes(prize), false, present && prize->isNeed};
    FlipCardItemInfo& line = *m_lines[static_cast<std::size_t>(i)];
    line.name(row.name);
    line.check(false);
    line.isNeed(row.need);
    m_rows.push_back(std::move(row));
  }
}

// Redraws all twelve cards from `cards`, then marks and sorts the prize lines. An empty slot means
// face down and gets no tile.
void MingPaiRoom::updateCardData(const Cards& cards) {
  for (int i = 0; i < MAX_CARD_NUM; ++i) {
    const auto at = static_cast<std::size_t>(i);
    auto& tile = m_tiles[at];
    // The old tile is given up even if the card's prize is unchanged, so a slot never holds more
    // than one.
    if (tile) tile->release();
    tile = nullptr;
    m_cardData[at] = cards[at];
    if (!cards[at]) continue;
    const SwapcardData::Prize& prize = *cards[at];
    // Prizes of the MINGHUN type have a tile of their own, found by id; the others get a tile made
    // from their icon.
    tile = prize.TYPE == commerce::ShopEnum::EM_SHOP_MONEY_MINGHUN
               ? MaJiang::GetMaJiangById(prize.VALUE)
               : MaJiang::GetMaJiangFromImage(SwapcardData::getResultIcon(cards[at]));
    const auto& card = m_cards[at];
    card->setScaleX(1);
    // The tile starts half a card width left of the card's own origin: a width of 80 gives -40.
    // The scale is reset first, so a leftover one doesn't enter the width.
    tile->content()->setX(-card->width() / 2);
    // Index 1 is just above the card's lowest child. A card without children takes index 0, since
    // an index may not exceed the child count.
    card->addChildAt(tile->content(), std::min(1, card->numChildren()));
    // An index outside the rows is skipped, which also covers cards arriving before any prize
    // list. Marks are only added here; updateResultItemData() takes them away.
    if (prize.ResultIndex >= 0 && prize.ResultIndex < static_cast<int>(m_rows.size())) {
      m_rows[static_cast<std::size_t>(prize.ResultIndex)].won = true;
    }
    // An open first card counts as a press of the guide button, but only while something listens
    // for that click.
    if (i == 0 && m_guideButton && m_guideButton->hasEventListener(platform::MouseEvent::CLICK)) {
      m_guideButton->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
    }
  }
  sortFlipCardItemInfo();
  m_output->setText(core::CustomObject::field(
                        PaiRandType::getPaiRandType(SwapcardData::current_room_item()), "name") +
                    "产出");
}

void MingPaiRoom::sortFlipCardItemInfo() {
  // Sorting a copy leaves m_rows in its original order; otherwise a later ResultIndex would mark
  // the wrong row.
  std::vector<Row> sorted = m_rows;
  // Stable, so both groups keep their order: A, B (won), C, D (won) becomes A, C, B, D.
  std::stable_partition(sorted.begin(), sorted.end(), [](const Row& row) { return !row.won; });
  for (std::size_t i = 0; i < sorted.size() && i < m_lines.size(); ++i) {
    const Row& row = sorted[i];
    m_lines[i]->check(row.won);
    m_lines[i]->isNeed(row.need);
    m_lines[i]->name(row.won ? greyed(row.name) : row.name);
  }
}

// The service is held as a plain pointer and not owned, so it must outlive the window or its
// clear(). The texts set here for the currencies are replaced once render() adds the amounts.
void MingPaiRoom::tip(shell::ITip* service) {
  m_tip = service;
  if (!m_tip) return;
  m_tip->addTarget(m_ingot.field, MingPaiRoomViewLang::Gold());
  m_tip->addTarget(m_coins.field, items::ItemBasicLang::Money());
  m_tip->addTarget(m_hunLi.field, MingPaiRoomViewLang::HuLi());
  m_tip->addTarget(m_autoSwap, MingPaiRoomViewLang::AutoSwapCardBtnTip());
}

// Switches room 0 between ready (zero or fewer seconds) and counting down. Repeated calls with the
// same state do no harm.
void MingPaiRoom::room0FreshTime(int seconds) {
  const auto button = room(0);
  const auto time = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      button->getChildByName("_mcTime"));
  const auto ready = button->getChildByName("btn0");
  if (seconds <= 0) {
    if (time) time->setVisible(false);
    if (ready) ready->setVisible(true);
    if (!m_effect) {
      m_effect = shell::MovieEffect::create(shell::MovieEffect::EFFECT_BUTTON);
      m_effect->setScaleX(kEffectScaleX);
      m_effect->setScaleY(kEffectScaleY);
    }
    // A running effect is left alone, so repeated calls don't restart it. Start and end point are
    // the same, which keeps it in place on the button.
    if (!m_effect->isPlaying()) {
      _spriteInstance->addChild(m_effect);
      m_effect->play(platform::Point{button->x() - 5, button->y()},
                     platform::Point{button->x() - 5, button->y()}, -1);
    }
    return;
  }
  if (time) {
    time->setVisible(true);
    if (const auto text =
            std::dynamic_pointer_cast<platform::TextField>(time->getChildByName("_txt"))) {
      text->setText(core::TimeFormat::timeFormat1(static_cast<std::uint32_t>(seconds)));
    }
  }
  if (ready) ready->setVisible(false);
  // Stopped but kept, so the next ready state can play the same effect again.
  if (m_effect && m_effect->isPlaying()) m_effect->stop();
}

// Shared by the three currencies. `ingot` picks the blinker method and which of its two colours
// changes on a fall: green for red with ingots, white for yellow otherwise.
void MingPaiRoom::render(Blink& blink, std::int64_t value, const std::string& tipWord, bool ingot) {
  if (m_tip) m_tip->addTarget(blink.field, tipWord + ":" + std::to_string(value));
  // The number last set, not the shown text: a shortened text would read as 0.
  const bool fell = blink.set && blink.shown > value;
  const double shown = static_cast<double>(value);
  if (ingot) {
    blink.blinker->textColorForIngot(blink.field, shown, fell ? kGreen : kRed, kYellow, kMoneySize);
  } else {
    blink.blinker->textColorForCoins(blink.field, shown, kRed, fell ? kWhite : kYellow, kMoneySize);
  }
  blink.shown = value;
  blink.set = true;
}

void MingPaiRoom::renderIngot(std::int64_t value) {
  render(m_ingot, value, MingPaiRoomViewLang::Gold(), true);
}

void MingPaiRoom::renderCoins(std::int64_t value) {
  render(m_coins, value, items::ItemBasicLang::Money(), false);
}

void MingPaiRoom::renderHunLi(std::int64_t value) {
  render(m_hunLi, value, MingPaiRoomViewLang::HuLi(), false);
}

void MingPaiRoom::updateZhuanYunShiNum(const LuckStones& stones) {
  // Bounded by the data as well as the constants: suits or grades absent from `stones` keep what
  // they last showed.
  for (int i = 0; i < SUITS && i < static_cast<int>(stones.size()); ++i) {
    const auto suit = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        getChild("_McItem" + std::to_string(i)));
    if (!suit) continue;
    const auto& grades = stones[static_cast<std::size_t>(i)];
    for (int j = 0; j < GRADES && j < static_cast<int>(grades.size()); ++j) {
      const auto& stone = grades[static_cast<std::size_t>(j)];
      const std::string index = std::to_string(j);
      if (const auto num = std::dynamic_pointer_cast<platform::TextField>(
              suit->getChildByName("_Num" + index))) {
        num->setText(std::to_string(stone.num));
      }
      if (const auto icon = std::dynamic_pointer_cast<platform::MovieClip>(
              suit->getChildByName("_Icon" + index))) {
        // The frame follows the suit, not the grade, so a suit's three icons stop on the same
        // frame number.
        icon->gotoAndStop(i + 1);
      }
      if (const auto area = suit->getChildByName("_btn" + index)) {
        if (m_tip) m_tip->addTarget(area, stone.name + ":" + std::to_string(stone.num));
        // This method runs many times on the same areas; each is listed once, so clear() removes
        // it once.
        if (std::find(m_stoneTargets.begin(), m_stoneTargets.end(), area) == m_stoneTargets.end()) {
          m_stoneTargets.push_back(area);
        }
      }
    }
  }
}

// Also runs from the destructor, so it must bear a second call: the pointers are nulled and the
// lists emptied after use. The blinkers are gone afterwards, so render() must not follow.
void MingPaiRoom::clear() {
  // Tip targets go first, while the service and the parts they were registered with are still at
  // hand.
  if (m_tip) {
    for (const Blink* blink : {&m_ingot, &m_coins, &m_hunLi}) {
      if (blink->field) m_tip->removeTarget(blink->field);
    }
    if (m_autoSwap) m_tip->removeTarget(m_autoSwap);
    for (const auto& button : m_rooms) {
      if (button) m_tip->removeTarget(button);
    }
    for (const auto& area : m_stoneTargets) m_tip->removeTarget(area);
  }
  m_stoneTargets.clear();
  m_listeners.clear();
  for (auto& tile : m_tiles) {
    if (tile) tile->release();
    tile = nullptr;
  }
  for (const auto& line : m_lines) line->clear();
  m_lines.clear();
  m_rows.clear();
  if (m_effect) m_effect->clear();
  m_effect = nullptr;
  for (Blink* blink : {&m_ingot, &m_coins, &m_hunLi}) {
    if (blink->blinker) blink->blinker->clear();
    blink->blinker = nullptr;
  }
  m_tip = nullptr;
}

}  // namespace fatecard
