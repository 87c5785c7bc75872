#pragma once

#include <memory>

#include "core/mvc/window/SubView.h"
#include "platform/display/declarations.h"

namespace crafting {

class PetStone;

// The spirit-stone window: a frame with the mosaic and merge tabs, each a view of its own that
// puts its layout into the frame. Every opening builds the frame anew on the mosaic tab.
class PetStoneView : public core::SubView {
 public:
  static constexpr const char* ASSET = "PetStone";

  PetStoneView();
  ~PetStoneView() override;

  // Opens the window; nothing while it is open.
  void show() override;
  // Takes the window off and releases it with both tabs.
  void close() override;
  void clear() override;
  // Puts a tab's layout into the frame in place of the one shown.
  void setContent(const platform::DisplayObjectPtr& layout);

  const std::shared_ptr<PetStone>& layoutObject() const { return m_layout; }

 private:
  void render();
  void onStateChange(int state);

  std::shared_ptr<PetStone> m_layout;
};

}  // namespace crafting
