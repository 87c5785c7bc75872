#pragma once

#include <memory>

#include "core/mvc/window/SubView.h"

namespace loot {

class DragonHelp;

// The dragon caves help page; its whole content is drawn in its movie.
class DragonHelpView : public core::SubView {
 public:
  DragonHelpView();
  ~DragonHelpView() override;

  void show() override;
  void close() override;
  void clear() override;

  const std::shared_ptr<DragonHelp>& layout() const { return m_layout; }

 private:
  void loadComplete();

  std::shared_ptr<DragonHelp> m_layout;
};

}  // namespace loot
