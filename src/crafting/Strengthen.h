#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "crafting/EquipTabParts.h"
#include "crafting/IEquipStrengthen.h"
#include "platform/core/ListenerScope.h"

namespace shell {
class MovieEffect;
}

namespace crafting {

class EquipBox;
class ItemBox;

// The strengthen tab over the symbol "Strengthen" of "Equip": the worn equipment on the shared
// grid, the selected item's picture, name, level, star and price, its attribute rows
// ("AttrLabel") now and at the next star in the shared attribute box, and the strengthen button
// or, while the cool-down runs, the cooling button with the time left.
class Strengthen : public core::BaseSpritePane, public IEquipStrengthen {
 public:
  static constexpr double ATTR_SPACING = 5;
  static constexpr const char* ATTR_ROW = "AttrLabel";
  static constexpr const char* NO_VALUE = "--";

  Strengthen();
  ~Strengthen() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  void setOnStrengthen(EntryCallback callback) override { m_onStrengthen = std::move(callback); }
  void showEffect() override;
  void updateEquipList(const std::vector<StrengthenEntry>& list) override;
  void clear() override;
  void setTip(shell::ITip* tip) override { m_tip = tip; }
  void init() override;
  void setCoolTime(int seconds) override;
  void setOnCoolTime(EntryCallback callback) override { m_onCoolTime = std::move(callback); }

  // The selected entry, or null.
  const StrengthenEntry* selected() const;
  const std::shared_ptr<shell::PageGrid>& grid() const { return m_parts.grid(); }
  const std::shared_ptr<ui::VBox>& attrBox() const { return m_parts.attrBox(); }
  const std::shared_ptr<ItemBox>& iconBox() const { return m_iconBox; }
  const std::shared_ptr<shell::MovieEffect>& effect() const { return m_effect; }

 protected:
  void configBaseUI() override;

 private:
  void select(const std::string& guid);
  void draw();
  void fillAttrRows(const std::vector<AttrRow>& rows);
  void setText(const char* child, const std::string& text);
  bool isSelected(const EquipBox& cell) const;

  std::vector<std::shared_ptr<const StrengthenEntry>> m_list;
  std::optional<std::string> m_selected;  // the GUID of the selected entry
  EquipTabParts m_parts;
  std::shared_ptr<ItemBox> m_iconBox;
  std::shared_ptr<shell::MovieEffect> m_effect;
  platform::DisplayObjectPtr m_btnStrengthen;
  platform::DisplayObjectPtr m_btnCooling;
  EntryCallback m_onStrengthen;
  EntryCallback m_onCoolTime;
  shell::ITip* m_tip = nullptr;  // the window's hover-tip service
  platform::ListenerScope m_listeners;
};

}  // namespace crafting
