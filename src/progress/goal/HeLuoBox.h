#pragma once

#include <functional>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"
#include "progress/HeLuoInfo.h"

namespace progress {

// One goal row of the goal window, the symbol "HeLuoBox" of the "HeLuo" movie: the name
// `_txtName`, the goal text `_txtInfo` coloured by the status, the claimed mark `_complate` and
// the highlight `_light`, shown while pointed at or selected.
class HeLuoBox : public core::BaseSpritePane {
 public:
  static constexpr std::uint32_t DEFAULT_COLOR = 0x666666;

  HeLuoBox();
  ~HeLuoBox() override;

  void setData(const HeLuoInfo& goal);
  const HeLuoInfo& data() const { return m_goal; }
  void setSelected(bool on);
  bool selected() const { return m_selected; }
  void setOnClick(std::function<void(const HeLuoInfo&)> callback) { m_onClick = std::move(callback); }
  void clear();

 protected:
  void configBaseUI() override;

 private:
  HeLuoInfo m_goal;
  bool m_selected = false;
  platform::TextFieldPtr m_name;
  platform::TextFieldPtr m_info;
  platform::DisplayObjectPtr m_complate;
  platform::DisplayObjectPtr m_light;
  std::function<void(const HeLuoInfo&)> m_onClick;
  platform::ListenerScope m_listeners;
};

}  // namespace progress
