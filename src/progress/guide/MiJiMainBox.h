#pragma once

#include <cstdint>
#include <functional>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace progress {

class MiJiInfo;

// One entry row of the guide's overview page, the symbol "MiJiBox" of the "MiJi" movie: the
// name `_TxtName`, today's count `_TxtNum`, the stars `_McStar` (frame = star count), the unused
// light `_Light` and the go control `_McGoto` with its label `_Txt` and button `_btn`. The go
// control runs the entry's go action while the entry is open; the name, count and stars open
// its explanation.
class MiJiMainBox : public core::BaseSpritePane {
 public:
  // The go control's label colour while the entry is closed.
  static constexpr std::uint32_t CLOSED_COLOR = 0xCCCCCC;

  MiJiMainBox();
  ~MiJiMainBox() override;

  void setData(MiJiInfo& entry);
  MiJiInfo* data() const { return m_entry; }
  void setOnGoTo(std::function<void(MiJiInfo&)> callback) { m_onGoTo = std::move(callback); }
  void setOnExplain(std::function<void(MiJiInfo&)> callback) { m_onExplain = std::move(callback); }
  void clear();

 protected:
  void configBaseUI() override;

 private:
  void run(const std::function<void(MiJiInfo&)>& callback);

  MiJiInfo* m_entry = nullptr;  // the model's, which lives for the run
  platform::TextFieldPtr m_name;
  platform::TextFieldPtr m_num;
  platform::MovieClipPtr m_star;
  platform::DisplayObjectContainerPtr m_goto;
  platform::TextFieldPtr m_gotoLabel;
  platform::DisplayObjectPtr m_gotoButton;
  std::uint32_t m_labelColor = 0;
  std::function<void(MiJiInfo&)> m_onGoTo;
  std::function<void(MiJiInfo&)> m_onExplain;
  platform::ListenerScope m_listeners;
};

}  // namespace progress
