#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace platform {
class TextField;
}

namespace fatecard {

// One row of the pick-list dialog: symbol "ItemMC" of the "SelectDialog" movie with the HTML
// texts `_name` and `_num`; a tap anywhere on it runs its click callback.
class DlgItemInfo : public core::BaseSpritePane {
 public:
  DlgItemInfo();
  ~DlgItemInfo() override;

  const platform::SpritePtr& content() const { return _spriteInstance; }
  bool free() const { return _bfree; }
  // A free row drops its object.
  void free(bool on);
  void onClick(std::function<void(DlgItemInfo&)> callback) { m_onClick = std::move(callback); }
  void setData(const std::string& name, const std::string& num, std::shared_ptr<void> data);
  const std::shared_ptr<void>& logicData() const { return _logicData; }

 protected:
  void configBaseUI() override;

 private:
  std::shared_ptr<platform::TextField> m_name;
  std::shared_ptr<platform::TextField> m_num;
  std::function<void(DlgItemInfo&)> m_onClick;
  platform::ListenerScope m_listeners;
  bool _bfree = true;
  std::shared_ptr<void> _logicData;
};

}  // namespace fatecard
