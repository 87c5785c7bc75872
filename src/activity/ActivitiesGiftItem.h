#pragma once

#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "mission/MissionData.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace activity {

// One reward row, the symbol "ActivitiesGiftItem" of the "ActivitiesGift" movie: the icon
// where `_Icon` stood, the name `_TxtName` and the count `_TxtNum`. It ignores the pointer.
class ActivitiesGiftItem : public core::BaseSpritePane {
 public:
  ActivitiesGiftItem();

  void setData(const mission::MissionData::BoxItem& item);
  double rowHeight() const;
  // The icon layer's picture, or null.
  platform::DisplayObjectPtr icon() const;

 protected:
  void configBaseUI() override;

 private:
  platform::SpritePtr m_iconLayer;
  platform::TextFieldPtr m_name;
  platform::TextFieldPtr m_num;
  std::string m_iconUrl;
};

}  // namespace activity
