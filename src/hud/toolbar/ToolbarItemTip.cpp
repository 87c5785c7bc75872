/*
 * Opens an item's tip at a click: the item is parsed into a fresh ItemInfo, kept in m_itemTipInfo,
 * and its sprite goes to the shared Tip. A null item opens nothing.
 */
#include "hud/toolbar/ToolbarView.h"
#include "items/BoxGrid.h"
#include "items/ItemInfo.h"
#include "items/ItemTip.h"
#include "shell/tip/Tip.h"

namespace hud {

void ToolbarView::clickToShowItem(const std::shared_ptr<items::ItemBase>& item, int gridType,
                                  const std::optional<std::vector<std::string>>& options,
                                  std::function<void(const std::string&)> handler) {
  if (!item) return;
  m_itemTipInfo = std::make_shared<items::ItemInfo>();
  m_itemTipInfo->parseItem(*item, false);
  // Grid type -1 means a tip without a hint.
  const std::string hint =
      gridType == -1 ? std::string() : items::BoxGrid::getAddtip(gridType, *m_itemTipInfo);
  shell::Tip::getInstance().clickToOpen(
      m_itemTipInfo->getTipsSprite1("", hint, options, std::move(handler)));
}

}  // namespace hud
