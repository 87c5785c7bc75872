#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "familywar/IFamilyFuncList.h"

namespace core {
class DisplayObjectWrapper;
}  // namespace core
namespace shell {
class PageContainer;
}  // namespace shell

namespace familywar {

class FamilyFuncListBox;

// The family activity list's panel, the symbol "Win" drawn at scale 1: the five rows in pages
// of three.
class FamilyFuncList : public core::BaseSpritePane, public IFamilyFuncList {
 public:
  static constexpr const char* ASSET = "FamilyFuncList";

  FamilyFuncList();
  ~FamilyFuncList() override;

  // --- IFamilyFuncList
  // The symbol in a holder of its nominal size.
  platform::DisplayObjectContainerPtr content() const override;
  void setActivityUrl(const std::string& folder) override { m_activityUrl = folder; }
  void setOnStartActivity(StartActivity handler) override { m_onStart = std::move(handler); }
  void setActivityList(const std::vector<ActivityRow>& rows) override;
  void defaultFction() override;
  void clear() override;

  const std::vector<std::shared_ptr<FamilyFuncListBox>>& rows() const { return m_boxes; }
  // The row display of a key; null when there is none.
  std::shared_ptr<FamilyFuncListBox> row(const std::string& sign) const;
  const std::shared_ptr<shell::PageContainer>& pages() const { return m_pages; }

 protected:
  void configBaseUI() override;

 private:
  std::string m_activityUrl;
  StartActivity m_onStart;
  std::vector<std::shared_ptr<FamilyFuncListBox>> m_boxes;
  bool m_built = false;
  std::map<std::string, ActivityRow> m_kept;  // rows handed over before the displays exist
  std::shared_ptr<shell::PageContainer> m_pages;
  std::shared_ptr<core::DisplayObjectWrapper> m_wrapper;
};

}  // namespace familywar
