#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace ui {
class Label;
}

namespace role {

// One item of the panel's team strip, the symbol "RoleTeamItem" of "RoleDetailInfo": the
// battle mark `_state`, the lock overlay `_lock`, the labels `_name` and `_level` and the
// unit's picture. A tap reports the unit, or else asks to unlock a locked item.
class RoleTeamItem : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr const char* ASSET = "RoleDetailInfo";
  using ClickCallback = std::function<void(int type, const std::string& guid)>;

  explicit RoleTeamItem(int index);
  ~RoleTeamItem() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  void setClick(ClickCallback callback) { m_click = std::move(callback); }
  // Empties the item: no mark, name, level or picture, kind 0 and no unit.
  void clean();
  void setData(int type, const std::string& guid, const std::string& name, std::int64_t level,
               bool battleState, const platform::DisplayObjectPtr& picture);
  bool lock() const { return m_lock; }
  void setLock(bool on);
  int type() const { return m_type; }
  const std::string& guid() const { return m_guid; }
  const platform::DisplayObjectPtr& picture() const { return m_picture; }

  int index;
  bool hasRole = false;
  std::function<void(int index)> _onUnLock;

 protected:
  void configBaseUI() override;

 private:
  void onTap();

  platform::DisplayObjectPtr m_state;
  platform::DisplayObjectPtr m_lockMark;
  std::shared_ptr<ui::Label> m_name;
  std::shared_ptr<ui::Label> m_level;
  platform::DisplayObjectPtr m_picture;
  ClickCallback m_click;
  int m_type = 0;
  std::string m_guid;
  bool m_lock = false;
  platform::ListenerScope m_listeners;
};

}  // namespace role
