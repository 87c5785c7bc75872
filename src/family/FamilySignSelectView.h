#pragma once

#include <memory>

#include "core/mvc/window/SubView.h"

namespace family {

class FamilySignSelect;

// The logo picker: inside the creation window while that is open, else a window of its own
// beside the own family window. A choice goes to the creation window while viewCreate is set,
// else to the own family window.
class FamilySignSelectView : public core::SubView {
 public:
  FamilySignSelectView();
  ~FamilySignSelectView() override;

  // A toggle while the picker stands on the window layer; else builds it and puts it in place.
  void show() override;
  void onSelect(int logo);
  // Takes the picker off the window layer when it is there and drops it.
  void close() override;
  void clear() override;

  const std::shared_ptr<FamilySignSelect>& layoutObject() const { return m_layout; }

  // Where a choice goes; one value for the run.
  bool viewCreate = true;
  // Whether the picker shows its own frame; read when it is built.
  bool bShowBg = false;

 private:
  void open();

  std::shared_ptr<FamilySignSelect> m_layout;
};

}  // namespace family
