#pragma once

#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace commerce {

class Vip;

// The VIP window: the player's VIP level, the experience bar towards the next level with what
// it still needs, and the privileges of levels 1 to 4. It sends nothing and opens beside the
// other windows. Its layout and its hearing of the player's detail, made at the first showing,
// stay for the run; it redraws on every detail while shown.
class VipView : public core::SubView {
 public:
  VipView();
  ~VipView() override;

  // Opens the window, loading its movie first; nothing while it is shown.
  void show() override;
  // Redraws level, bar and cost line; nothing while the window is not shown.
  void update();
  // Takes the window off the window layer; the layout stays for the next showing.
  void close() override;
  void clear() override {}

  const std::shared_ptr<Vip>& layoutObject() const { return _vip; }

 private:
  void render();

  std::shared_ptr<Vip> _vip;
  core::DataListener m_onDetail;
};

}  // namespace commerce
