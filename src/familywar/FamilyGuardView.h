#pragma once

#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "platform/core/ListenerScope.h"

namespace familywar {

class FamilyGuard;

// The family guardian window: the own family's guardian at its level and at the next one,
// with the level-up needs and the level-up button. It redraws on every family detail reply
// while it is open and then places the town's guardian figure again.
class FamilyGuardView : public core::SubView {
 public:
  FamilyGuardView();
  ~FamilyGuardView() override;

  // Opens the window, or redraws it and the town's guardian figure when it is open.
  void show() override;
  // Asks the server to raise the guardian; the server checks the post and the needs.
  void levelUp();
  void close() override;
  void clear() override;

  const std::shared_ptr<FamilyGuard>& layoutObject() const { return m_layout; }

 private:
  void open();
  // Draws the own family's guardian level; with the figure, also the town's guardian figure.
  void refresh(bool withFigure);

  std::shared_ptr<FamilyGuard> m_layout;
  core::DataListener m_onDetail;
  platform::ListenerScope m_detailHook;  // the family detail listener while the window is open
};

}  // namespace familywar
