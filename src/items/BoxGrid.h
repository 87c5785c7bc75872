#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/Point.h"
#include "platform/display/declarations.h"

namespace platform {
class MouseEvent;
}
namespace shell {
class ITip;
}
namespace fatecard {
class MaJiang;
}
namespace ui {
class Button;
}

namespace items {

class IBox;
class ItemBase;
class ItemInfo;

// One item slot: wraps a slot widget, shows its item, turns presses and releases into clicks,
// double clicks and drags, finds the drop target and builds the item's tooltip. It decides
// nothing about items: each gesture goes to the owning window's callbacks.
class BoxGrid {
 public:
  // Grid types; a drag source is recognised by its type.
  static constexpr int TypePack = 1;
  static constexpr int TypeRole = 2;
  static constexpr int TypeWareHouse = 3;
  static constexpr int TypeShop = 4;
  static constexpr int TypeMingHunPack = 5;
  static constexpr int TypeMingPai = 6;
  static constexpr int PACK_START_INDEX = 0;
  static constexpr int WARE_HOUSE_START_INDEX = 0;
  static constexpr int ROLE_START_INDEX = 0;
  static constexpr int MINGHUN_PACK_START_INDEX = 0;
  static constexpr int MINGPAI_PACK_START_INDEX = 0;
  static constexpr int WARE_HOUSE_SIZE = 54;
  // Releases closer than this are one click; a pause up to kDoubleClickMs makes a double click.
  static constexpr std::int64_t kMinDoubleClickMs = 50;
  static constexpr std::int64_t kDoubleClickMs = 350;
  static constexpr std::int64_t kClickCheckMs = 200;
  // Pointer travel (x + y, whole pixels) that starts a drag.
  static constexpr int kDragDistance = 6;

  using GridCallback = std::function<void(BoxGrid&)>;
  using DragCallback = std::function<void(BoxGrid& source, BoxGrid* target)>;

  BoxGrid(int index, int type, std::shared_ptr<IBox> box, bool readOnly = false,
          bool bAddBack = false);
  ~BoxGrid();
  BoxGrid(const BoxGrid&) = delete;
  BoxGrid& operator=(const BoxGrid&) = delete;

  const std::shared_ptr<ItemBase>& item() const { return m_item; }
  // Shows the item (or empties the slot for none).
  void setItem(std::shared_ptr<ItemBase> item);
  void update();
  void clear();
  bool lock() const { return isLock; }
  void setLock(bool on);
  void setLockLight(bool on);
  // Builds the tooltip of the shown item; nothing for an empty slot.
  void updateItemTip();
  void addFilters();
  void removeFilters();
  bool canPush(int gridType) const;
  // Whether a drag from the source may end here: its grid type and, when checked, its item.
  bool canTake(const BoxGrid& source) const;
  bool isPackType() const { return type == TypePack; }
  bool isRoleType() const { return type == TypeRole; }
  bool isWareHouseType() const { return type == TypeWareHouse; }
  bool isShopType() const { return type == TypeShop; }
  bool isMingHunPackType() const { return type == TypeMingHunPack; }
  bool isMingPaiType() const { return type == TypeMingPai; }
  const std::shared_ptr<IBox>& box() const { return m_box; }
  const std::string& ownerGUID() const { return m_ownerGUID; }
  void setOwnerGUID(std::string guid) { m_ownerGUID = std::move(guid); }
  // The shared tooltip sprite as the last grid built it.
  const platform::SpritePtr& itemTip() const { return m_itemTip; }

  // --- The research button of a slot with a back layer ("研制", hidden at first); none
  // without one, where these do nothing and developvisible is false.
  // Showing it hides the slot's price label; hiding it shows the label and drops its tip.
  void setDevelopvisible(bool on);
  bool developvisible() const;
  // The button's hover text while it shows; empty sets none.
  void setDeveloptip(const std::string& text);
  // Run by a tap on the button.
  void setDevelop(std::function<void()> callback) { m_onDevelop = std::move(callback); }
  const std::shared_ptr<ui::Button>& developButton() const { return m_developButton; }

  int index;
  int type;
  // Grid types whose drags this slot takes; empty takes every type.
  std::vector<int> can;
  // When set, the dragged item must pass it too.
  std::function<bool(const ItemBase&)> accepts;
  GridCallback onClick;
  GridCallback onDoubleClick;
  DragCallback onDrag;
  bool canDrag = true;
  // Hover text of the slot while it is empty.
  std::optional<std::string> defaultTips;
  bool isLock = false;

  // --- Shared by all grids
  static shell::ITip*& tip();
  static platform::SpritePtr& dragLayer();
  static ItemInfo& info();
  static bool& isOpenShop();
  // The grid under the pointer, or none.
  static BoxGrid* focused();
  // The drag picture: a 40 × 40 faint square deaf to the pointer.
  static const platform::SpritePtr& dragImage();
  // Prepares the drag picture; run once at game entry after dragLayer and tip are set.
  static void initStatic();
  // The click hint line of the item prepared in `info` for a grid of that type.
  static std::string getAddtip(int gridType, const ItemInfo& info);

 private:
  platform::DisplayObjectPtr hoverTarget() const;
  void setHoverText(const std::optional<std::string>& text);
  void returnIcons();
  void onPress(platform::MouseEvent& event);
  void onRelease(platform::MouseEvent& event);
  void checkClick(std::int64_t pressTime, bool releasedOnButton);
  void onMove(platform::MouseEvent& event);
  void startDrag(const platform::MouseEvent& event);
  void onDrop(platform::MouseEvent& event);
  void stopWatchingMoves();
  bool releasedOnAButton(const platform::DisplayObject* target) const;
  platform::Loop& loop() const;
  platform::DisplayObjectPtr dragPicture();
  static void releaseTile(std::shared_ptr<fatecard::MaJiang>& tile);
  void showPrice();

  std::shared_ptr<IBox> m_box;
  std::shared_ptr<ItemBase> m_item;
  bool m_readOnly;
  platform::SpritePtr m_back;  // the research rectangle of a family-shop slot
  std::shared_ptr<ui::Button> m_developButton;
  std::function<void()> m_onDevelop;
  platform::SpritePtr m_itemTip;
  // The shown soul's tile and the dragged soul's tile; each released when replaced.
  std::shared_ptr<fatecard::MaJiang> m_tile;
  std::shared_ptr<fatecard::MaJiang> m_dragTile;
  std::string m_ownerGUID;
  std::optional<std::int64_t> m_pressTime;  // none: a drag began, or never pressed
  platform::Point m_pressAt;
  std::optional<std::int64_t> m_lastRelease;
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_moveWatch;
  platform::ListenerScope m_dragScope;
  platform::ListenerScope m_clickChecks;
};

}  // namespace items
