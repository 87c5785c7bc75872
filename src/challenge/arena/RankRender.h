#pragma once

#include <memory>
#include <string>

#include "challenge/arena/SuperSportData.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace challenge::arena {

// A row of the arena ranking (symbol "RankRender"): rank, sex, name, level and power. The row
// takes the pointer as a whole.
class RankRender : public core::BaseSpritePane, public core::IContent {
 public:
  RankRender();

  void setData(const SportRankData& record);
  const std::string& playerId() const { return m_playerId; }
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }

 protected:
  void configBaseUI() override;

 private:
  std::string m_playerId;
  platform::TextFieldPtr m_rank;
  platform::TextFieldPtr m_name;
  platform::TextFieldPtr m_level;
  platform::TextFieldPtr m_power;
  platform::MovieClipPtr m_sex;
};

}  // namespace challenge::arena
