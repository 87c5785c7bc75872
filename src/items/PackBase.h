#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "items/IPackage.h"
#include "platform/core/ListenerScope.h"

namespace shell {
class PageContainer;
}

namespace items {

class BoxGrid;

// The layout base of the bag and the warehouse: a symbol of the "Pack" movie with three
// buttons and its slot widgets paged 4 × 5 where the placeholder _item0 stood. The sort button
// (_Btn2) locks for SORT_LOCK_MS after each press.
class PackBase : public core::TitleWindow, public IPackage {
 public:
  static constexpr const char* ASSET = "Pack";
  static constexpr int PAKET_PAGE_SIZE = 100;
  static constexpr int WAREHOUSE_PAGE_SIZE = 54;
  static constexpr std::int64_t SORT_LOCK_MS = 3000;

  PackBase(const std::string& symbol, int size);

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  const std::vector<std::shared_ptr<IBox>>& boxList() const override { return m_boxes; }
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setOnBtn1(Callback callback) override { m_onBtn[0] = std::move(callback); }
  void setOnBtn2(Callback callback) override { m_onBtn[1] = std::move(callback); }
  void setOnBtn3(Callback callback) override { m_onBtn[2] = std::move(callback); }
  platform::DisplayObjectPtr btn1() const override { return getChild("_Btn1"); }
  platform::DisplayObjectPtr btn2() const override { return getChild("_Btn2"); }
  platform::DisplayObjectPtr btn3() const override { return getChild("_Btn3"); }
  std::shared_ptr<MCPageBox> getBoxbyIndex(int index) const override;
  int CurPage() const override { return 0; }
  void setOnUseAll(Callback) override {}

  // A grid of that type over each slot widget: clicks and double clicks to the window, no
  // drags, locked from openSize on.
  std::vector<std::unique_ptr<BoxGrid>> makeGrids(
      int type, int openSize, const std::function<void(BoxGrid&)>& onClick,
      const std::function<void(BoxGrid&)>& onDoubleClick);
  const std::shared_ptr<shell::PageContainer>& pages() const { return m_pages; }
  // The sort button is locked.
  bool sortLocked() const { return m_sortLocked; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;
  platform::ListenerScope& listeners() { return m_listeners; }

 private:
  void pressed(int button);
  void lockSort();

  int m_size;
  std::vector<std::shared_ptr<IBox>> m_boxes;
  std::shared_ptr<shell::PageContainer> m_pages;
  Callback m_onBtn[3];
  Callback m_onClose;
  bool m_sortLocked = false;
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_sortLock;
};

}  // namespace items
