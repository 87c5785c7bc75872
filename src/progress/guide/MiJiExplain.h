#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace shell {
class NumStepper;
class PageContainer;
}  // namespace shell
namespace ui {
class Button;
class ScrollBar;
}  // namespace ui

namespace progress {

class MiJiExplainBox;
class MiJiInfo;

// The guide's explanation page, the symbol "Explain" of the "MiJi" movie: the entries as icons,
// five to a page, paged by the movie's "NumStepper" where `_NumStepper` stands; the selected
// entry's description `_Txt` in the scrolled clip `_McTxt` and its go button `_BtnGo`.
class MiJiExplain : public core::BaseSpritePane {
 public:
  static constexpr int PER_PAGE = 5;
  static constexpr int GAP_X = 2;
  static constexpr double PAGE_X = 6;
  static constexpr double PAGE_Y = 19;

  MiJiExplain();
  ~MiJiExplain() override;

  // Rebuilds the icons, selects the first entry and shows page 0.
  void setList(const std::vector<MiJiInfo*>& list);
  // Selects the entry when it has an icon on the page.
  void select(MiJiInfo& entry);
  MiJiInfo* selected() const { return m_selected; }
  void setOnGoTo(std::function<void(MiJiInfo&)> callback) { m_onGoTo = std::move(callback); }

  // --- Read by tests
  const std::vector<std::shared_ptr<MiJiExplainBox>>& icons() const { return m_icons; }
  const std::shared_ptr<shell::PageContainer>& pages() const { return m_pages; }
  const std::shared_ptr<shell::NumStepper>& stepper() const { return m_stepper; }

  void clear();

 protected:
  void configBaseUI() override;

 private:
  void clearIcons();
  void setDesc(const std::string& html);

  std::shared_ptr<shell::PageContainer> m_pages;
  std::shared_ptr<shell::NumStepper> m_stepper;
  std::shared_ptr<ui::Button> m_go;
  platform::DisplayObjectContainerPtr m_txtClip;
  platform::TextFieldPtr m_txt;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  double m_clipX = 0;
  double m_clipY = 0;
  std::vector<std::shared_ptr<MiJiExplainBox>> m_icons;
  MiJiInfo* m_selected = nullptr;  // the model's, which lives for the run
  std::function<void(MiJiInfo&)> m_onGoTo;
  platform::ListenerScope m_listeners;
};

}  // namespace progress
