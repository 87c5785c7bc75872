#pragma once

#include <memory>

#include "activity/FindBackItemInfo.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace activity {

class FindBack;

// The find-back window's controller: every opening asks for the missed days again and
// listens to the list push while the window exists; a buy-back checks the money, asks, and
// sends the row's date, kind and currency. The server's next list push redraws the window.
class FindBackView : public core::SubView {
 public:
  FindBackView();
  ~FindBackView() override;

  // Refreshes the open window from the model; otherwise asks for the list and opens it.
  void show() override;
  // Gives the window the list of its current tab.
  void update();
  void close() override;
  void clear() override;

  const std::shared_ptr<FindBack>& layoutObject() const { return m_layout; }

 private:
  void open();
  void onList();
  void findBack(const FindBackItemInfoPtr& row, int flag);

  std::shared_ptr<FindBack> m_layout;
  core::DataListener m_onList;
  bool m_listArrived = false;
};

}  // namespace activity
