#pragma once

#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "mission/MissionData.h"
#include "platform/text/declarations.h"

namespace ui {
class Image;
}

namespace mission {

// One item cell of the box reward panel, the symbol "MCBox" of the "MissionRank" movie: the
// item's picture, its HTML name `_itemName` and its count `_ItemNum`.
class MCBox : public core::BaseSpritePane {
 public:
  static constexpr const char* ASSET = "MissionRank";
  // Where the picture sits in the cell.
  static constexpr double ICON_X = 13;
  static constexpr double ICON_Y = 15;

  MCBox();
  ~MCBox() override;

  // Shows the entry, or hides the emptied cell when there is none.
  void update(const MissionData::BoxItem* entry);
  const std::string& iconUrl() const { return m_iconUrl; }
  // A different URL replaces the picture; an empty one leaves none.
  void iconUrl(const std::string& url);
  const platform::SpritePtr& content() const { return Instance(); }
  const std::shared_ptr<ui::Image>& icon() const { return m_icon; }

 private:
  platform::TextFieldPtr m_name;
  platform::TextFieldPtr m_num;
  std::string m_iconUrl;
  std::shared_ptr<ui::Image> m_icon;
};

}  // namespace mission
