#pragma once

#include <memory>

#include "core/mvc/window/SubView.h"

namespace home {

class MsgWin;

// The farm message window, a free window over the farm: it shows the farm model's message
// lines as they were when it opened. Its layout is made when it opens and dropped when it
// closes.
class MsgWinView : public core::SubView {
 public:
  MsgWinView();
  ~MsgWinView() override;

  // Closes the window when it is shown, else opens it, loading its movie first.
  void show() override;
  void close() override;
  void clear() override;

  const std::shared_ptr<MsgWin>& layoutObject() const { return m_layout; }

 private:
  void render();

  std::shared_ptr<MsgWin> m_layout;
};

}  // namespace home
