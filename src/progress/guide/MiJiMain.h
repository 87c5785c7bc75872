#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace ui {
class ScrollBar;
}  // namespace ui

namespace progress {

class MiJiInfo;
class MiJiMainBox;

// The guide's overview page, the symbol "MainMc" of the "MiJi" movie: the category's
// description `_Txt` over the entry rows, which stand where `_McItem` stands in a scrolled list.
class MiJiMain : public core::BaseSpritePane {
 public:
  static constexpr double SHOW_WIDTH = 477;
  static constexpr double SHOW_HEIGHT = 227;
  static constexpr double ROW_GAP = 2;

  MiJiMain();
  ~MiJiMain() override;

  void setDesc(const std::string& html);
  void setList(const std::vector<MiJiInfo*>& list);
  void setOnGoTo(std::function<void(MiJiInfo&)> callback) { m_onGoTo = std::move(callback); }
  void setOnExplain(std::function<void(MiJiInfo&)> callback) { m_onExplain = std::move(callback); }
  const std::vector<std::shared_ptr<MiJiMainBox>>& rows() const { return m_rows; }
  void clear();

 protected:
  void configBaseUI() override;

 private:
  void clearRows();

  platform::TextFieldPtr m_desc;
  platform::SpritePtr m_rowLayer;
  double m_listTop = 0;  // the placeholder's y, where the list returns at each rebuild
  std::shared_ptr<ui::ScrollBar> m_scroll;
  std::vector<std::shared_ptr<MiJiMainBox>> m_rows;
  std::function<void(MiJiInfo&)> m_onGoTo;
  std::function<void(MiJiInfo&)> m_onExplain;
};

}  // namespace progress
