#pragma once

#include <cstdint>
#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace progress {

class ZhaoCai;

// The money-drawing window: ingots drawn into silver coins within the day's draws of the VIP
// level, each draw of the day dearer than the one before. The layout and its hearing of the
// player's detail are made at the first opening and kept for the run; a detail redraws the
// window only while it is open.
class ZhaoCaiView : public core::SubView {
 public:
  ZhaoCaiView();
  ~ZhaoCaiView() override;

  // The ingots of `count` draws after `used` draws today.
  static std::int64_t price(std::int64_t used, std::int64_t count);

  // Opens the window, loading its movie first; nothing while it is shown.
  void show() override;
  // Takes the window off the window layer; the layout stays for the next opening.
  void close() override;
  void clear() override {}

  const std::shared_ptr<ZhaoCai>& layoutObject() const { return m_layout; }

 private:
  void setUp();
  void update();
  void onNumChange(std::int32_t count);
  void onZhaoCai(std::int32_t count);
  std::int64_t used() const;

  std::shared_ptr<ZhaoCai> m_layout;
  core::DataListener m_onDetail;
};

}  // namespace progress
