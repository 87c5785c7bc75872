#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"

namespace ui {
class Button;
}

namespace family {

// One row of the family list, the symbol "Info" of the "FamilySearch" movie: rank, name,
// level, leader, member count and activity of one family, with its apply and view buttons.
// The row keeps the family's GUID and looks the record up whenever it draws.
class FamilyItem : public core::BaseSpritePane {
 public:
  using GuidCallback = std::function<void(const std::string&)>;

  FamilyItem();
  ~FamilyItem() override;

  platform::DisplayObjectPtr content() const { return Instance(); }
  // Fills the row from the registry record of the GUID; a GUID the registry lacks empties it.
  void setData(const std::string& guid);
  const std::string& guid() const { return m_guid; }
  void setJoinClick(GuidCallback callback) { m_joinClick = std::move(callback); }
  void setViewClick(GuidCallback callback) { m_viewClick = std::move(callback); }
  // Forgets the handlers and the apply button's hover tip; the row stays usable.
  void clear();

  // --- Read by tests
  const std::shared_ptr<ui::Button>& joinButton() const { return m_join; }

 protected:
  void configBaseUI() override;

 private:
  void setText(const char* child, const std::string& text);
  void setRefuseTip(bool refuses);

  std::string m_guid;
  std::shared_ptr<ui::Button> m_join;
  bool m_hasTip = false;
  GuidCallback m_joinClick;
  GuidCallback m_viewClick;
  platform::ListenerScope m_listeners;
};

}  // namespace family
