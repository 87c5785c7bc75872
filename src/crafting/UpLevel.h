#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "crafting/EquipTabParts.h"
#include "crafting/IEquipUpLevel.h"
#include "platform/core/ListenerScope.h"

namespace shell {
class MovieEffect;
}

namespace crafting {

class EquipBox;
class ItemBox;

// The upgrade tab over the symbol "UpLevel" of "Equip": the worn equipment that recipes
// accept on the shared grid, the selected piece and what it becomes side by side, their
// attribute lines ("McAttrLabelUpLevel") in the shared attribute box, the recipe's materials
// with held/needed counts in the slots of the `_NeedObj` placeholders (left to right), the
// stars lost, and the upgrade and VIP upgrade buttons.
class UpLevel : public core::BaseSpritePane, public IEquipUpLevel {
 public:
  static constexpr double ATTR_SPACING = -2;
  static constexpr const char* ATTR_LINE = "McAttrLabelUpLevel";
  static constexpr const char* MATERIAL_PLACE = "_NeedObj";
  static constexpr const char* NO_VALUE = "--";

  UpLevel();
  ~UpLevel() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  void init() override;
  void setTip(shell::ITip* tip) override { m_tip = tip; }
  void setOnSelectEquip(EntryCallback callback) override { m_onSelectEquip = std::move(callback); }
  void setOnUpgrade(EntryCallback callback) override { m_onUpgrade = std::move(callback); }
  void setOnUpgradeVip(VipCallback callback) override { m_onUpgradeVip = std::move(callback); }
  void setOnClickMaterial(std::function<void(int)> callback) override {
    m_onClickMaterial = std::move(callback);
  }
  void updateEquip(const std::vector<UpLevelEntry>& list) override;
  void updateDetailed(const UpLevelDetail& detail) override;
  void selectEquBy(const std::string& guid) override;
  void enabledVipBtn(bool on) override;
  void showEffect() override;
  void clear() override;

  // The selected entry, or null.
  const UpLevelEntry* selected() const;
  const std::shared_ptr<shell::PageGrid>& grid() const { return m_parts.grid(); }
  const std::shared_ptr<ItemBox>& currentBox() const { return m_current; }
  const std::shared_ptr<ItemBox>& nextBox() const { return m_next; }
  const std::vector<std::shared_ptr<ItemBox>>& materialBoxes() const { return m_materials; }
  const std::shared_ptr<ui::VBox>& attrBox() const { return m_parts.attrBox(); }
  bool materialGlows(std::size_t box) const;
  bool upgradeGlows() const;

 protected:
  void configBaseUI() override;

 private:
  // The entry of that piece and recipe; without that recipe the piece's first entry, and
  // without the piece the list's first entry.
  void selecting(std::optional<std::string> guid, const Manufacture* recipe = nullptr);
  void draw();
  void drawEmpty();
  // Takes the attribute lines off the box, keeping them for the next detail.
  void poolLines();
  void showItem(ItemBox& box, const std::string& icon, int tableId, int star);
  void setText(const char* child, const std::string& text,
               std::optional<std::uint32_t> colour = {});
  void setButton(const platform::DisplayObjectPtr& button, bool usable);
  void glow(std::shared_ptr<shell::MovieEffect>& effect, const platform::DisplayObject& over,
            bool on);
  bool isSelected(const EquipBox& cell) const;
  std::shared_ptr<ItemBox> makeBox(const platform::DisplayObjectPtr& place);

  std::vector<UpLevelEntry> m_list;
  std::optional<std::size_t> m_selected;  // index into m_list
  EquipTabParts m_parts;
  std::vector<platform::DisplayObjectPtr> m_linePool;
  std::shared_ptr<ItemBox> m_current;
  std::shared_ptr<ItemBox> m_next;
  std::vector<std::shared_ptr<ItemBox>> m_materials;
  std::vector<std::shared_ptr<shell::MovieEffect>> m_materialGlows;
  std::shared_ptr<shell::MovieEffect> m_upgradeGlow;
  std::shared_ptr<shell::MovieEffect> m_effect;
  std::vector<int> m_held;  // hasItemNum of the detail drawn
  platform::DisplayObjectPtr m_btnUpgrade;
  platform::DisplayObjectPtr m_btnVip;
  EntryCallback m_onSelectEquip;
  EntryCallback m_onUpgrade;
  VipCallback m_onUpgradeVip;
  std::function<void(int)> m_onClickMaterial;
  shell::ITip* m_tip = nullptr;  // the window's hover-tip service
  platform::ListenerScope m_listeners;
};

}  // namespace crafting
