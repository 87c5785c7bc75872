#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "familywar/IFamilyFuncList.h"

namespace familywar {

class FamilyFuncList;

// The family activity list: the five family activities in the activities window's family
// tab, each with the button that opens its window; the war row sends the war operation that
// fits the war's phase. It refreshes on every family detail and war status reply after its
// first showing.
class FamilyFuncListView : public core::SubView {
 public:
  FamilyFuncListView();
  ~FamilyFuncListView() override;

  // Builds the panel and asks for the own family's detail and the war status; nothing while
  // the panel is in place.
  void show() override;
  void clear() override;
  void close() override;
  // Sends the war operation with that flag of FamilyWarActivityEnum and closes the list.
  void operate(int flag);
  // Rows of the five activities from the models.
  void update();
  // The panel is built and its content has a parent.
  bool inStage() const override;

  const std::shared_ptr<FamilyFuncList>& panel() const { return m_panel; }

 private:
  void build();
  void deliver(ActivityRow row);
  void onStartActivity(const std::string& sign);
  ActivityRow warRow() const;

  std::shared_ptr<FamilyFuncList> m_panel;
  std::vector<ActivityRow> m_pending;  // rows made while the panel is not in place, by key
  core::DataListener m_refresh;
};

}  // namespace familywar
