#pragma once

#include "ui/TxtComponent.h"

namespace ui {

// The plain text control of window layouts.
class Label : public TxtComponent {
 public:
  void setSize(double width, double height) override;
  bool selectable() const { return _txt->selectable(); }
  void setSelectable(bool on) { _txt->setSelectable(on); }

 protected:
  void init() override;
};

}  // namespace ui
