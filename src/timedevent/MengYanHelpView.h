#pragma once

#include <memory>

#include "core/mvc/window/SubView.h"

namespace timedevent {

class MengYanHelp;

// The nightmare help window; its whole content is drawn in its movie.
class MengYanHelpView : public core::SubView {
 public:
  MengYanHelpView();
  ~MengYanHelpView() override;

  void show() override;
  void close() override;
  void clear() override;

  const std::shared_ptr<MengYanHelp>& layout() const { return m_layout; }

 private:
  void loadComplete();

  std::shared_ptr<MengYanHelp> m_layout;
};

}  // namespace timedevent
