#pragma once

#include <memory>
#include <string>

#include "core/mvc/window/SubView.h"
#include "platform/display/declarations.h"

namespace core {

// A window that shows only its frame, made at the first opening and kept for the run. With an
// asset the frame is one symbol of that movie, loaded at the first opening, and the frame's
// close control closes the window; without one it is an empty container.
class PlaceholderView : public SubView {
 public:
  PlaceholderView() = default;
  PlaceholderView(std::string asset, std::string symbol)
      : m_asset(std::move(asset)), m_symbol(std::move(symbol)) {}

  // Opens the window; nothing when it is already open.
  void show() override;
  void close() override;
  void clear() override {}

 private:
  class Frame;

  void open();

  std::string m_asset;
  std::string m_symbol;
  std::shared_ptr<Frame> m_frame;  // the movie's symbol, when there is an asset
  platform::DisplayObjectContainerPtr m_content;
};

}  // namespace core
