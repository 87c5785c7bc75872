#pragma once

#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace progress {

class MiJi;
class MiJiInfo;

// The daily guide window: the catalogue's categories, the chosen one's entries with today's
// counts on the overview page or as icons on the explanation page, and each entry's go action.
// Each opening asks for the own family's detail and today's server counts and builds a fresh
// layout; each closing releases it.
class MiJiView : public core::SubView {
 public:
  // The targets that are actions rather than windows.
  static constexpr const char* ACTION_PRACTICE = "0";
  static constexpr const char* ACTION_BUY_ACTION = "1";

  MiJiView();
  ~MiJiView() override;

  // Nothing while shown; otherwise asks for the counts, loads the movie and opens the window.
  void show() override;
  // Takes the window off the pop-up layer, releases its layout and closes the logo picker.
  void close() override;
  void clear() override;

  const std::shared_ptr<MiJi>& layoutObject() const { return m_layout; }

 private:
  void build();
  void redraw();
  void onGoTo(MiJiInfo& entry);
  void onGoToExplain(MiJiInfo& entry);
  void requestCounts();

  std::shared_ptr<MiJi> m_layout;
  core::DataListener m_onReply;
};

}  // namespace progress
