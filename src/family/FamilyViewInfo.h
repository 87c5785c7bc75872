#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "family/FamilyMember.h"
#include "family/IFamilyViewInfo.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace ui {
class ScrollBar;
}

namespace family {

class PersonBox;

// The family information window, the symbol "view" of the "FamilyView" movie: the family's
// figures, the member page (a scrolled column of member rows where `_Black` stood) and the
// notice page behind two tabs, apply and close.
class FamilyViewInfo : public core::TitleWindow, public IFamilyViewInfo {
 public:
  static constexpr const char* ASSET = "FamilyView";

  FamilyViewInfo();
  ~FamilyViewInfo() override;

  // --- IFamilyViewInfo
  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setApply(Callback callback) override { m_apply = std::move(callback); }
  void update(const std::string& guid) override;
  void clear() override;

  void updateFamilyLevel(int level);
  void updateRank(int rank);
  void updateExp(std::uint32_t exp);

  // --- Read by tests
  const std::vector<std::shared_ptr<PersonBox>>& members() const { return m_rows; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;
  void setFamilyName(const std::string& name);
  void setLeaderName(const std::string& name);
  void setMemberCount(int count);
  void setNotice(const std::string& notice);

 private:
  void selectTab(bool notice);
  void setMembers(const std::vector<FamilyMemberPtr>& members);
  void clearMembers();
  void setText(const char* child, const std::string& text);

  platform::SpritePtr m_memberLayer;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  std::vector<std::shared_ptr<PersonBox>> m_rows;
  mutable platform::DisplayObjectContainerPtr m_content;
  Callback m_onClose;
  Callback m_apply;
  platform::ListenerScope m_listeners;
};

}  // namespace family
