/*
 * Turns pointer events on a slot widget into calls to onClick, onDoubleClick and onDrag, and
 * repaints the widget when its item changes. A press starts a watch on pointer moves: either the
 * release comes first and is judged as a click or double click, or the pointer travels far enough
 * and the gesture becomes a drag that ends in onDrop. The focused grid, the drag picture, the tip
 * service and the shop flag sit in one State that the grids share. initStatic and a drag layer are
 * needed before dragging, since startDrag gives up without them.
 */
#include "items/BoxGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/RunContext.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "core/utils/FilterUtils.h"
#include "core/utils/HtmlFormat.h"
#include "core/utils/HtmlText.h"
#include "fatecard/hand/MaJiang.h"
#include "items/BoxIconCache.h"
#include "items/IBox.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "items/ItemInfoLang.h"
#include "items/ItemMingHun.h"
#include "items/ItemTip.h"
#include "items/ItemType.h"
#include "items/PackViewLang.h"
#include "platform/core/Loop.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "shell/tip/ITip.h"
#include "ui/Button.h"
#include "ui/CustomComponent.h"
#include "ui/Image.h"

namespace items {

namespace {

constexpr double kDragImageSize = 40;
// The pointer sits 22 pixels in from the picture's left and top edges, just past the middle of its
// 40-pixel square.
constexpr double kDragImageOffset = 22;
// The research button: its size, and its gap to the slot's right and bottom edges.
constexpr double kDevelopWidth = 64;
constexpr double kDevelopHeight = 24;
constexpr double kDevelopRight = 4;
constexpr double kDevelopBottom = 6;
const char* const kDevelopLabel = "研制";

// The tip and the focused grid are plain pointers and own nothing; a grid clears its own focus
// entry when it is destroyed.
struct State {
  shell::ITip* tip = nullptr;
  platform::SpritePtr dragLayer;
  bool isOpenShop = false;
  BoxGrid* focused = nullptr;
  platform::SpritePtr dragImage;
  ItemInfo info;
};

State& state() { return core::RunContext::current().get<State>(); }

// A faint black square of that size, the back of the drag picture and of research slots.
platform::SpritePtr faintSquare(double width, double height) {
  // However faint, the filled shape gives the sprite its size and an area the pointer can hit.
  auto square = std::make_shared<platform::Sprite>();
  square->graphics().beginFill(0x000000, 0.1);
  square->graphics().drawRect(0, 0, width, height);
  square->graphics().endFill();
  return square;
}

// A layout of a window that holds slots, found from the object up its ancestors.
bool isInSlotWindow(const platform::DisplayObject* object) {
  // An ancestor counts only if its name is a key in the pane pools and the pane stored there is
  // also an IBoxPack, so windows without slots do not match.
  const auto& pools = core::BaseSpritePane::SpritePools();
  for (const platform::DisplayObject* at = object; at != nullptr; at = at->parent().get()) {
    const auto found = pools.find(at->name());
    if (found != pools.end() && dynamic_cast<const IBoxPack*>(found->second) != nullptr) {
      return true;
    }
  }
  return false;
}

}  // namespace

// The widget must not be null, as it is used at once. The listeners capture this grid's address,
// so the grid has to stay where it was built.
BoxGrid::BoxGrid(int index, int type, std::shared_ptr<IBox> box, bool readOnly, bool bAddBack)
    : index(index), type(type), m_box(std::move(box)), m_readOnly(readOnly) {
  m_box->setNum(0);
  m_box->setItemName("");
  const auto content = m_box->content();
  content->setX(std::round(content->x()));
  content->setY(std::round(content->y()));
  content->setMouseChildren(true);
  if (bAddBack) {
    // Measured before the back and the button are added, so neither can change the size they are
    // placed by. In a slot of 150 by 60 the button lands at x = 150 - 64 - 4 = 82 and y = 60 - 24
    // - 6 = 30.
    const double width = content->width();
    const double height = content->height();
    m_back = faintSquare(width, height);
    content->addChild(m_back);
    m_developButton = ui::CustomComponent::create<ui::Button>();
    m_developButton->setSize(kDevelopWidth, kDevelopHeight);
    m_developButton->setText(kDevelopLabel);
    m_developButton->setX(width - kDevelopWidth - kDevelopRight);
    m_developButton->setY(height - kDevelopHeight - kDevelopBottom);
    m_developButton->setVisible(false);
    content->addChild(m_developButton);
    m_listeners.listen(*m_developButton, platform::MouseEvent::CLICK, [this](platform::Event&) {
      // A copy: the callback may redraw the window that holds this slot.
      if (const auto callback = m_onDevelop) callback();
    });
  }
  // With a back, the listeners sit on that sprite and not on the whole content. The research
  // button is its sibling, so a press on the button does not bubble here and start a slot click or
  // drag.
  const auto target = hoverTarget();
  const char* over = m_back ? platform::MouseEvent::MOUSE_OVER : platform::MouseEvent::ROLL_OVER;
  const char* out = m_back ? platform::MouseEvent::MOUSE_OUT : platform::MouseEvent::ROLL_OUT;
  m_listeners.listen(*target, over, [this](platform::Event&) {
    state().focused = this;
    m_box->setLight(true);
  });
  m_listeners.listen(*target, out, [this](platform::Event&) {
    // The test keeps a late out event from wiping the focus that another grid has already taken.
    if (state().focused == this) state().focused = nullptr;
    m_box->setLight(false);
  });
  // A read-only slot still lights up and takes the focus, but it starts no click, double click or
  // drag.
  if (!m_readOnly) {
    m_listeners.listen<platform::MouseEvent>(*target, platform::MouseEvent::MOUSE_DOWN,
                                             [this](platform::MouseEvent& e) { onPress(e); });
    m_listeners.listen<platform::MouseEvent>(*target, platform::MouseEvent::MOUSE_UP,
                                             [this](platform::MouseEvent& e) { onRelease(e); });
  }
  setHoverText(PackViewLang::OpendTip());
}

BoxGrid::~BoxGrid() {
  // Without this, the shared pointer would still name a destroyed grid, and the next drop would
  // read it.
  if (state().focused == this) state().focused = nullptr;
  releaseTile(m_tile);
  releaseTile(m_dragTile);
}

// Takes the member by reference and empties it, so a tile is released once even if this runs
// again.
void BoxGrid::releaseTile(std::shared_ptr<fatecard::MaJiang>& tile) {
  if (!tile) return;
  tile->release();
  tile.reset();
}

platform::DisplayObjectPtr BoxGrid::hoverTarget() const {
  if (m_back) return m_back;
  return m_box->content();
}

void BoxGrid::setHoverText(const std::optional<std::string>& text) {
  shell::ITip* service = tip();
  if (service == nullptr) return;
  if (text) {
    service->addTarget(m_box->content(), *text);
  } else {
    service->removeTarget(m_box->content());
  }
}

void BoxGrid::setItem(std::shared_ptr<ItemBase> item) {
  m_item = std::move(item);
  update();
}

// Hiding the button also drops its tip, so the text has to be set again after the button is next
// shown.
void BoxGrid::setDevelopvisible(bool on) {
  if (!m_developButton) return;
  m_developButton->setVisible(on);
  m_box->setPriceVisible(!on);
  if (!on && tip() != nullptr) tip()->removeTarget(m_developButton);
}

bool BoxGrid::developvisible() const { return m_developButton && m_developButton->visible(); }

void BoxGrid::setDeveloptip(const std::string& text) {
  // Text given while the button is hidden is ignored, so call setDevelopvisible(true) first.
  if (!developvisible() || text.empty() || tip() == nullptr) return;
  tip()->addTarget(m_developButton, text);
}

void BoxGrid::setLock(bool on) {
  isLock = on;
  m_box->setLock(on);
}

void BoxGrid::setLockLight(bool on) { m_box->setLockLight(on); }

void BoxGrid::addFilters() { m_box->content()->setFilters(core::FilterUtils::grayFilterArr()); }

void BoxGrid::removeFilters() { m_box->content()->setFilters({}); }

// With can = {1, 3} the slot takes drags from the bag and the warehouse and refuses type 2.
bool BoxGrid::canPush(int gridType) const {
  return can.empty() || std::find(can.begin(), can.end(), gridType) != can.end();
}

bool BoxGrid::canTake(const BoxGrid& source) const {
  if (!canPush(source.type)) return false;
  // Without an accepts check the source's item is not looked at; with one, an empty source is
  // refused.
  return !accepts || (source.item() && accepts(*source.item()));
}

void BoxGrid::returnIcons() {
  const auto holder = m_box->icon();
  if (!holder) return;
  // Children that are not images become null in the cast, and putIn ignores null.
  for (const auto& child : holder->children()) {
    BoxIconCache::putIn(std::dynamic_pointer_cast<ui::Image>(child));
  }
  // Pooled images must leave the holder, because the next getOut may hand them to another slot.
  m_box->setIcon(nullptr);
}

// Empties the widget only: m_item and isLock stay as they are, so a later update shows the item
// again.
void BoxGrid::clear() {
  removeFilters();
  returnIcons();
  releaseTile(m_tile);
  releaseTile(m_dragTile);
  m_box->setLockLight(false);
  m_box->setNum(0);
  m_box->setItemName("");
  m_box->setItemPrice(0);
  setHoverText(defaultTips);
}

void BoxGrid::update() {
  if (!m_item) {
    clear();
    return;
  }
  m_box->setItemId(m_item->tableId());
  // Undo what the previous item left behind, its gray filter, icon and hover text, before the new
  // one is drawn.
  removeFilters();
  returnIcons();
  setHoverText(std::nullopt);
  m_box->setNum(m_item->num());
  releaseTile(m_tile);
  if (auto* soul = dynamic_cast<ItemMingHun*>(m_item.get())) {
    soul->clearMaJiang();
    m_tile = soul->GetMj(true);
    // The tile's callback holds the widget weakly, so it does not keep it alive and does nothing
    // once the widget is gone.
    m_tile->onlevelUp([box = std::weak_ptr<IBox>(m_box)] {
      if (const auto shown = box.lock()) shown->onMjLevelUp();
    });
    m_box->setIcon(m_tile->content());
  } else {
    m_box->setIcon(BoxIconCache::getOut(m_item->icon(), true));
  }
  // The colour is read as hexadecimal text: "ff0000" becomes 0xFF0000, and text that is not
  // hexadecimal becomes 0, black.
  m_box->setItemName(core::HtmlFormat::format(
      m_item->name(), 14,
      static_cast<std::uint32_t>(std::strtoul(m_item->color().c_str(), nullptr, 16))));
  showPrice();
}

// Needs an item; update calls it only after its empty check. Items in the two shop containers show
// their shop price, others the "price" of their table row.
void BoxGrid::showPrice() {
  m_box->setMoneyType(m_item->getShopSaleDes());
  const int container = m_item->vectorType();
  if (container == ItemData::CONTAINER_SHOP_REC) {
    m_box->setItemPrice(m_item->ShopSaleValue());
  } else if (container == ItemData::CONTAINER_SHOP) {
    m_box->setItemPrice(m_item->ShopSaleValue());
    const int reputation = m_item->getBuyCondition(ItemBase::BuyCondition_reputation);
    // A need of 500 with 300 in hand grays the slot. An item without this condition yields -1 and
    // stays in colour.
    if (reputation > 0 && reputation > ItemInfo::playerFram()) {
      addFilters();
    } else {
      removeFilters();
    }
  } else {
    m_box->setItemPrice(ItemType::intField(m_item->config(), "price"));
  }
}

// Builds a new picture instead of taking one from the cache; startDrag pools a plain image when
// the next drag replaces it.
platform::DisplayObjectPtr BoxGrid::dragPicture() {
  releaseTile(m_dragTile);
  if (m_item->classType() == ItemBase::MINGHUN_ITEM) {
    m_dragTile = fatecard::MaJiang::GetMaJiang(*m_item);
    return m_dragTile->content();
  }
  return ui::Image::create(m_item->icon(), true);
}

void BoxGrid::updateItemTip() {
  if (!m_item) return;
  ItemInfo& builder = info();
  // The shared builder must be filled first, since getAddtip reads the price and equipment flag it
  // leaves behind.
  builder.parseItem(*m_item, true);
  m_itemTip = builder.getTipsSprite1("", getAddtip(type, builder));
}

std::string BoxGrid::getAddtip(int gridType, const ItemInfo& info) {
  std::string hint;
  if (gridType == TypeWareHouse) {
    hint = ItemInfoLang::ClickGet();
  } else if (gridType == TypeRole) {
    // The order matters for the bag: while a shop is open, an item gets the no-sale hint if its
    // price reads as 0 and otherwise no hint, so the equip hint shows only with the shop closed.
    hint = ItemInfoLang::ClickUnGet();
  } else if (gridType == TypePack && isOpenShop()) {
    if (std::atoi(info.basic.price.c_str()) == 0) hint = ItemInfoLang::NoSellItem();
  } else if (gridType == TypePack && info.basic.isEquip) {
    hint = ItemInfoLang::ClickEquip();
  }
  return hint.empty() ? hint : core::HtmlFormat::format(hint, 12, core::HtmlText::Gray);
}

// Works only while the widget is on the stage, because the stage pointer is used unchecked.
platform::Loop& BoxGrid::loop() const { return m_box->content()->stage()->loop(); }

// --- Press, click and double click

void BoxGrid::onPress(platform::MouseEvent& event) {
  m_pressTime = loop().getTimer();
  // Kept in the slot's own coordinates, the same ones onMove measures the travel in.
  m_pressAt = m_box->content()->globalToLocal({event.stageX, event.stageY});
  if (canDrag) {
    auto* stage = m_box->content()->stage();
    m_moveWatch.listen<platform::MouseEvent>(*stage, platform::MouseEvent::MOUSE_MOVE,
                                             [this](platform::MouseEvent& e) { onMove(e); });
  }
  if (tip() != nullptr) tip()->hideOpened();
}

void BoxGrid::onRelease(platform::MouseEvent& event) {
  stopWatchingMoves();
  // The press time is missing when the press happened elsewhere or has turned into a drag, so this
  // release is no click.
  if (!m_pressTime) return;
  const std::int64_t now = loop().getTimer();
  const std::optional<std::int64_t> previous = m_lastRelease;
  m_lastRelease = now;
  // Releases at 1000 and 1200 are 200 ms apart, between 50 and 350, and make a double click.
  // Forgetting the last release then keeps a third one at 1400 from pairing with the second.
  if (previous && now - *previous > kMinDoubleClickMs && now - *previous < kDoubleClickMs) {
    m_lastRelease.reset();
    if (m_item && onDoubleClick) onDoubleClick(*this);
    return;
  }
  // Settled now, while the event and its target are at hand; the delayed check receives only the
  // answer.
  const bool onButton =
      releasedOnAButton(dynamic_cast<const platform::DisplayObject*>(event.target()));
  m_clickChecks.delay(
      loop(), [this, pressTime = *m_pressTime, onButton] { checkClick(pressTime, onButton); },
      kClickCheckMs);
}

void BoxGrid::checkClick(std::int64_t pressTime, bool releasedOnButton) {
  if (releasedOnButton) return;
  // A newer press or a drag started during the 200 ms wait changes the stored time, which cancels
  // this click. That lets a quick double click go through without a single click first. A locked
  // slot reports its click regardless, even when empty.
  const bool samePress = m_pressTime && *m_pressTime == pressTime;
  if (((samePress && m_item) || isLock) && onClick) onClick(*this);
}

bool BoxGrid::releasedOnAButton(const platform::DisplayObject* target) const {
  if (target == nullptr) return false;
  for (const platform::DisplayObject* at = target; at != nullptr; at = at->parent().get()) {
    // The walk stops at the slot's content, so a matching name further up the tree does not count.
    if (at == m_box->content().get()) return false;
    for (const char* name : {"_levelUp", "btnBuy"}) {
      if (at->name() == name) return true;
    }
    if (const auto* upgrade = dynamic_cast<const IBoxUpdateUI*>(m_box.get())) {
      if (upgrade->btnUpdate().get() == at) return true;
    }
  }
  return false;
}

// --- Drag and drop

void BoxGrid::stopWatchingMoves() { m_moveWatch.clear(); }

void BoxGrid::onMove(platform::MouseEvent& event) {
  // The button is already up, so the release was not seen here; the watch ends without a drag.
  if (!event.buttonDown) {
    stopWatchingMoves();
    return;
  }
  const platform::Point at = m_box->content()->globalToLocal({event.stageX, event.stageY});
  // Each axis is cut to whole pixels before adding: 3.9 and 3.2 give 3 + 3 = 6 and start a drag,
  // while 5.9 and 0.9 give 5 and do not.
  const int distance = int(std::abs(at.x - m_pressAt.x)) + int(std::abs(at.y - m_pressAt.y));
  if (distance < kDragDistance) return;
  stopWatchingMoves();
  // Voids the click. This comes before the next test, so pulling on a shop slot or an empty slot
  // gives neither a click nor a drag.
  m_pressTime.reset();
  if (isShopType() || !m_item) return;
  startDrag(event);
}

void BoxGrid::startDrag(const platform::MouseEvent& event) {
  const auto& layer = dragLayer();
  const auto& image = dragImage();
  if (!layer || !image) return;
  addFilters();
  // Added to the layer first, because follow converts the pointer position through the picture's
  // parent.
  layer->addChild(image);
  for (const auto& child : image->children()) {
    BoxIconCache::putIn(std::dynamic_pointer_cast<ui::Image>(child));
  }
  // The old picture comes off before dragPicture releases the tile it may belong to.
  image->removeChildren();
  image->addChild(dragPicture());
  // Copies the shared pointer, so the picture lives as long as the move listener. A pointer at
  // (100, 80) in the layer puts the picture at (78, 58).
  const auto follow = [image](double stageX, double stageY) {
    const auto parent = image->parent();
    const platform::Point at =
        parent ? parent->globalToLocal({stageX, stageY}) : platform::Point{stageX, stageY};
    image->setX(at.x - kDragImageOffset);
    image->setY(at.y - kDragImageOffset);
  };
  follow(event.stageX, event.stageY);
  auto* stage = m_box->content()->stage();
  m_dragScope.listen<platform::MouseEvent>(
      *stage, platform::MouseEvent::MOUSE_MOVE,
      [follow](platform::MouseEvent& e) { follow(e.stageX, e.stageY); });
  // Heard on the stage, since the button may be let go anywhere, far from this slot.
  m_dragScope.listen<platform::MouseEvent>(*stage, platform::MouseEvent::MOUSE_UP,
                                           [this](platform::MouseEvent& e) { onDrop(e); });
}

void BoxGrid::onDrop(platform::MouseEvent& event) {
  auto* stage = m_box->content()->stage();
  // The listeners, the picture and the gray filter are all cleared before any early return and
  // before the owner's callback runs.
  m_dragScope.clear();
  const auto& image = dragImage();
  if (const auto parent = image->parent()) parent->removeChild(image);
  removeFilters();
  if (!onDrag) return;
  BoxGrid* target = focused();
  if (target == this) return;
  // A free slot settles the drop here, and a refused one ends silently. A locked slot falls
  // through to the window test below.
  if (target != nullptr && !target->isLock) {
    if (target->canTake(*this)) onDrag(*this, target);
    return;
  }
  const auto under = stage->getObjectsUnderPoint({event.stageX, event.stageY});
  for (auto it = under.rbegin(); it != under.rend(); ++it) {
    if (isInSlotWindow(it->get())) return;
  }
  // A null target tells the owner that the item was dropped outside the slot windows.
  onDrag(*this, nullptr);
}

// --- Shared state

shell::ITip*& BoxGrid::tip() { return state().tip; }
platform::SpritePtr& BoxGrid::dragLayer() { return state().dragLayer; }
bool& BoxGrid::isOpenShop() { return state().isOpenShop; }
BoxGrid* BoxGrid::focused() { return state().focused; }
ItemInfo& BoxGrid::info() { return state().info; }
const platform::SpritePtr& BoxGrid::dragImage() { return state().dragImage; }

void BoxGrid::initStatic() {
  auto& image = state().dragImage;
  // A repeated call keeps the first picture.
  if (image) return;
  image = faintSquare(kDragImageSize, kDragImageSize);
  // The pointer must pass through the picture, or the slot beneath would get no hover event and
  // focused() would miss the drop target.
  image->setMouseEnabled(false);
  image->setMouseChildren(false);
}

}  // namespace items
