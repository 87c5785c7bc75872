#pragma once

#include <memory>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "family/IFamilySignSelect.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace ui {
class Image;
}

namespace family {

// The logo picker, the symbol "FanilySignSelect": the ten logos in `_select`, two rows of
// five 110 apart, with the highlight "LightMc" over the chosen one, and the picker's own frame
// `_bg`, hidden unless showBg, whose dialog frame `_win` closes it.
class FamilySignSelect : public core::BaseSpritePane, public IFamilySignSelect {
 public:
  static constexpr const char* ASSET = "FanilySignSelect";
  static constexpr int SIGN_SPACE = 110;
  static constexpr int SIGNS_PER_ROW = 5;

  FamilySignSelect();
  ~FamilySignSelect() override;

  platform::DisplayObjectContainerPtr content() const override;
  void showBg(bool on) override;
  void setSigns() override;
  // Takes the picker off whatever holds it and gives the logo pictures back to the pool.
  void clear() override;

  const std::vector<std::shared_ptr<ui::Image>>& signs() const { return m_signs; }
  const platform::DisplayObjectPtr& light() const { return m_light; }

 protected:
  void configBaseUI() override;

 private:
  void choose(int logo);
  void releaseSigns();

  platform::DisplayObjectContainerPtr m_select;
  platform::DisplayObjectPtr m_bg;
  platform::DisplayObjectPtr m_light;
  std::vector<std::shared_ptr<ui::Image>> m_signs;
  mutable platform::DisplayObjectContainerPtr m_content;
  // Cleared with the picker: a choice that closed it moves no highlight.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_signListeners;
};

}  // namespace family
