#pragma once

#include <memory>
#include <string>

#include "activity/IActivitiesGiftWin.h"
#include "core/mvc/window/SubView.h"

namespace activity {

class ActivitiesGiftWin;

// The reward contents window: what a claimed pack or chest gave. Callers set the title and
// the list, then show it; a showing while it is open only rewrites both.
class ActivitiesGiftWinView : public core::SubView {
 public:
  ActivitiesGiftWinView();
  ~ActivitiesGiftWinView() override;

  // Kept for the next showing; written at once while the window is open.
  void setTitle(const std::string& title);
  const std::string& title() const { return m_title; }

  void show() override;
  // Takes the window off the window layer and drops its layout.
  void close() override;
  void clear() override;

  // The rewards shown at the next showing.
  IActivitiesGiftWin::Rewards data;

  const std::shared_ptr<ActivitiesGiftWin>& layoutObject() const { return m_layout; }

 private:
  void open();

  std::string m_title;
  std::shared_ptr<ActivitiesGiftWin> m_layout;
};

}  // namespace activity
