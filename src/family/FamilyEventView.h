#pragma once

#include <memory>

#include "core/mvc/window/SubView.h"

namespace family {

class FamilyEvents;

// The family event log. It never stands on the window layer itself: its content goes into the
// event panel of the own family window, and every showing rebuilds its rows from the model.
class FamilyEventView : public core::SubView {
 public:
  FamilyEventView();
  ~FamilyEventView() override;

  // Loads the movie when needed, puts the log into the own family window and rebuilds it.
  void show() override;
  // Rebuilds the rows.
  void update();
  void close() override;
  // Drops the log and its rows.
  void clear() override;

  const std::shared_ptr<FamilyEvents>& layoutObject() const { return m_layout; }

 private:
  void open();

  std::shared_ptr<FamilyEvents> m_layout;
};

}  // namespace family
