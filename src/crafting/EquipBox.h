#pragma once

#include <functional>
#include <memory>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "shell/paging/IPageGridItem.h"

namespace crafting {

class ItemBox;
struct EquipEntry;

// The equipment cell of the forge's paged grids over the symbol "EquipBox" of "Equip": a slot
// widget where `_McIcon` stood, the star `_TxtStar`, the coloured name `_TxtName` and the
// highlight `_Light`. Its datum is a `const EquipEntry` (a strengthen or an upgrade entry);
// without one the cell hides.
class EquipBox : public core::BaseSpritePane, public shell::IPageGridItem {
 public:
  using Callback = std::function<void(EquipBox&)>;

  static constexpr const char* STAR_SUFFIX = "星";

  EquipBox();
  ~EquipBox() override;

  platform::DisplayObjectPtr content() const override { return Instance(); }
  Datum data() const override { return m_data; }
  void setData(Datum datum) override;
  // The entry shown, or null.
  const EquipEntry* entry() const;
  void setOnClick(Callback callback) { m_onClick = std::move(callback); }
  void setOnOver(Callback callback) { m_onOver = std::move(callback); }
  void setOnOut(Callback callback) { m_onOut = std::move(callback); }
  void setLight(bool on);
  bool light() const;
  void setEquName(const std::string& name, std::uint32_t colour);
  void setStar(int star);
  const std::shared_ptr<ItemBox>& equBox() const { return m_equBox; }
  void clear() override;

 protected:
  void configBaseUI() override;

 private:
  void raise(const Callback& callback);

  Datum m_data;
  std::shared_ptr<ItemBox> m_equBox;
  platform::DisplayObjectPtr m_light;
  Callback m_onClick;
  Callback m_onOver;
  Callback m_onOut;
  platform::ListenerScope m_listeners;
};

}  // namespace crafting
