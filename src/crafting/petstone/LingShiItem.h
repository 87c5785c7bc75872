#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "crafting/PetStoneController.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "shell/paging/IPageGridItem.h"

namespace crafting {

class ItemBox;

// One stone kind of a paged list, the symbol "LingShiItem" of the owner's movie: an item box in
// place of `_McIcon` with the stone's picture and count, its name `_TxtName` and the highlight
// `_Light`, lit while the pointer is over the cell. Its datum is a StoneEntry; without one the
// cell hides. The whole cell is one pointer target.
class LingShiItem : public core::BaseSpritePane, public shell::IPageGridItem {
 public:
  using Callback = std::function<void(LingShiItem&)>;

  explicit LingShiItem(const std::string& asset);
  ~LingShiItem() override;

  platform::DisplayObjectPtr content() const override { return Instance(); }
  Datum data() const override { return m_data; }
  void setData(Datum datum) override;
  const StoneEntry* entry() const { return static_cast<const StoneEntry*>(m_data.get()); }
  // The item box's picture holder, which owners draw as their drag picture.
  platform::SpritePtr icon() const;
  const std::shared_ptr<ItemBox>& box() const { return m_box; }
  int id = 0;
  void setOnClick(Callback callback) { m_onClick = std::move(callback); }
  void setOnOver(Callback callback) { m_onOver = std::move(callback); }
  void setOnOut(Callback callback) { m_onOut = std::move(callback); }
  void setOnDown(Callback callback) { m_onDown = std::move(callback); }
  void clear() override;

 protected:
  void configBaseUI() override;

 private:
  void raise(const Callback& callback);

  std::string m_asset;
  Datum m_data;
  std::shared_ptr<ItemBox> m_box;
  Callback m_onClick;
  Callback m_onOver;
  Callback m_onOut;
  Callback m_onDown;
  platform::ListenerScope m_listeners;
};

}  // namespace crafting
