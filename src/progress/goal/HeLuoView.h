#pragma once

#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace progress {

class HeLuo;

// The goal window: the opened goals of the chain, the selected goal's detail and awards, and
// the claim of the current goal. Each opening builds a fresh layout, each closing releases it.
// A claim greys the claim button until the server's next goal push, so that one goal is
// claimed once.
class HeLuoView : public core::SubView {
 public:
  HeLuoView();
  ~HeLuoView() override;

  // On stage only redraws; otherwise loads the movie, builds the layout and opens the window.
  void show() override;
  // Takes the window off the pop-up layer and releases its layout.
  void close() override;
  void clear() override;
  // Redraws the list while on stage; closes the window once every goal is claimed.
  void update();

  const std::shared_ptr<HeLuo>& layoutObject() const { return m_layout; }

 private:
  void build();
  void onGet();
  void onGoalPush();

  std::shared_ptr<HeLuo> m_layout;
  // A claim was sent and the server's next goal push has not come.
  bool m_claimPending = false;
  core::DataListener m_onPush;
};

}  // namespace progress
