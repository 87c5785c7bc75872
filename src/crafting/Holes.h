#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace items {
class ItemInfo;
}
namespace shell {
class ITip;
}

namespace crafting {

// One spirit-stone hole of a pet as the stone lists give it.
struct HoleEntry {
  bool lock = true;
  bool hasLingShi = false;
  int tableId = -1;
  std::string icon;
  bool canUpLevel = false;
  // The pet level at which a locked hole opens; -1 when none is known.
  int whenOpen = -1;
};

// The five spirit-stone holes over the symbol "McHoles" of a given movie: the clips `hole0` to
// `hole4` with their highlight `_light` and lock mark `_lock`, and the upgrade buttons
// `_BtnUpLevel0` to `_BtnUpLevel4`. Each hole shows its stone's picture and tip, or what it
// takes to open.
class Holes : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr std::size_t HOLD_COUNT = 5;
  // Where the stone picture sits inside its hole.
  static constexpr double ICON_INSET = 6;

  struct Hole {
    int id = 0;
    platform::DisplayObjectContainerPtr hole;
    platform::DisplayObjectPtr button;
    platform::SpritePtr holder;
    std::optional<HoleEntry> entry;
    bool lock = true;
  };
  using Entries = std::array<std::optional<HoleEntry>, HOLD_COUNT>;
  using UpLevelCallback = std::function<void(const Hole&)>;
  using HoleCallback = std::function<void(const Hole&)>;

  explicit Holes(const std::string& assetName);
  ~Holes() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  const std::array<Hole, HOLD_COUNT>& holeList() const { return m_holes; }
  void setTip(shell::ITip* tip) { m_tip = tip; }
  void setItemInfo(std::shared_ptr<items::ItemInfo> info) { m_info = std::move(info); }
  void setOnUpLevel(UpLevelCallback callback) { m_onUpLevel = std::move(callback); }
  // Called with the hole pressed.
  void setOnHoleMouseDown(HoleCallback callback) { m_onHoleMouseDown = std::move(callback); }
  // Draws every hole; a none entry shows a locked hole without tip or button.
  void setData(const Entries& entries);
  // Whether the holes take the pointer.
  void setEnabled(bool on);
  // Removes the listeners and the holes' tips and takes the upgrade buttons off.
  void clear();

 protected:
  void configBaseUI() override;

 private:
  void draw(Hole& hole, const std::optional<HoleEntry>& entry);
  void fillStoneTip(const Hole& hole);

  std::array<Hole, HOLD_COUNT> m_holes;
  shell::ITip* m_tip = nullptr;
  std::shared_ptr<items::ItemInfo> m_info;
  UpLevelCallback m_onUpLevel;
  HoleCallback m_onHoleMouseDown;
  platform::ListenerScope m_listeners;
};

}  // namespace crafting
