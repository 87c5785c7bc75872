#pragma once

#include <memory>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace family {

class FamilySearch;

// The family list window: every known family in rank order, the not-full filter, the search
// by exact name, applying, the information window and the creation window. It closes itself
// when the player is recruited (result 64).
class FamilySearchView : public core::SubView {
 public:
  FamilySearchView();
  ~FamilySearchView() override;

  void settle(const std::string& className, core::View* view, core::Controller* ctrl,
              core::Data* data, core::SuperBase* base) override;

  // Asks for the list and the own applications and opens the window; while open, only
  // refreshes the rows.
  void show() override;
  void close() override;
  // Drops the layout and a waiting search; the row pool and the reply callbacks stay.
  void clear() override;

  void onJoinClick(const std::string& guid);
  void onViewClick(const std::string& guid);
  void onSearch(const std::string& name);

  const std::shared_ptr<FamilySearch>& layoutObject() const { return m_layout; }
  // A list or own-applications reply arrived since the window last asked.
  bool serverback() const { return _serverback; }

 private:
  void open();
  void onServerBack();
  void onSearchBack();
  void onOperatorResult();
  void detachSearch();

  std::shared_ptr<FamilySearch> m_layout;
  bool _serverback = false;
  std::string _searchName;
  bool m_searching = false;           // a search waits for its detail reply or result 58
  core::DataListener m_onServerBack;  // list and own-applications replies
  core::DataListener m_onSearchBack;  // on the detail replies while a search waits
  core::DataListener m_onOperatorResult;
};

}  // namespace family
