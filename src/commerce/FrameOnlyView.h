#pragma once

#include <memory>
#include <string>

#include "core/mvc/SubView.h"

namespace commerce {

// A window that so far shows only its frame: one symbol of one asset movie, loaded at the
// first opening and kept for the run; the frame's close control closes it.
class FrameOnlyView : public core::SubView {
 public:
  FrameOnlyView(std::string asset, std::string symbol)
      : m_asset(std::move(asset)), m_symbol(std::move(symbol)) {}

  void show() override;
  void close() override;
  void clear() override {}

 private:
  class Frame;

  void open();

  std::string m_asset;
  std::string m_symbol;
  std::shared_ptr<Frame> m_frame;
};

}  // namespace commerce
