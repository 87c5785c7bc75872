#pragma once

#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace family {

class FamilyPerson;

// The members window: lists the own family's members and hands the row menu's actions to the
// own family window's controller. Each opening asks for the member list; every member list
// reply redraws the open window.
class FamilyPersonView : public core::SubView {
 public:
  // The loading panel's text for the members window's movie.
  static constexpr const char* LOADING = "正在加载家族成员";

  FamilyPersonView();
  ~FamilyPersonView() override;

  // Redraws the open window; otherwise opens it and asks for the member list.
  void show() override;
  // Redraws the rows from the own family; nothing without its record.
  void update();
  // Takes the window off the window layer, then clears it.
  void close() override;
  void clear() override;

  const std::shared_ptr<FamilyPerson>& layoutObject() const { return m_layout; }

 private:
  void open();

  std::shared_ptr<FamilyPerson> m_layout;
  core::DataListener m_onDetailBack;
};

}  // namespace family
