#pragma once

#include <memory>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "family/IFamilyRecruit.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace ui {
class CheckBox;
class ScrollBar;
}  // namespace ui

namespace family {

class RecruitBox;

// The applicants window, the symbol "Recruit" of the "FamilyRecruit" movie: the window tabs,
// the refuse-applications box `_refuseApply`, the invite and close buttons, and the rows of
// the own family's applicants stacked in `_continer`, which scrolls when they pass it.
class FamilyRecruit : public core::TitleWindow, public IFamilyRecruit {
 public:
  static constexpr const char* ASSET = "FamilyRecruit";

  FamilyRecruit();
  ~FamilyRecruit() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setIinvite(Callback callback) override { m_onInvite = std::move(callback); }
  void setCancel(Callback callback) override { m_onCancel = std::move(callback); }
  void setModifySetting(SettingCallback callback) override { m_onSetting = std::move(callback); }
  void setHanlde(HandleCallback callback) override { m_onHandle = std::move(callback); }
  FamilyTabs& tabs() override { return m_tabs; }
  void update() override;
  void updateApplyBox() override;
  void clear() override;

  // --- Read by tests
  const std::vector<std::shared_ptr<RecruitBox>>& rows() const { return m_rows; }
  const std::shared_ptr<ui::CheckBox>& refuseApply() const { return m_refuseApply; }
  const platform::DisplayObjectPtr& inviteButton() const { return m_invite; }
  const std::shared_ptr<ui::ScrollBar>& scroll() const { return m_scroll; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void removeRows();

  FamilyTabs m_tabs;
  std::shared_ptr<ui::CheckBox> m_refuseApply;
  platform::DisplayObjectPtr m_invite;
  platform::DisplayObjectContainerPtr m_continer;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  std::vector<std::shared_ptr<RecruitBox>> m_rows;
  mutable platform::DisplayObjectContainerPtr m_content;
  Callback m_onClose;
  Callback m_onInvite;
  Callback m_onCancel;
  SettingCallback m_onSetting;
  HandleCallback m_onHandle;
  platform::ListenerScope m_listeners;
};

}  // namespace family
