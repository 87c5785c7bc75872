#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "character/PetData.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "home/pool/ExpPoolData.h"
#include "platform/core/ListenerScope.h"

namespace home {

class ExpPool;

// The experience pool window's controller. The first opening hooks the pool push and enters
// the pool; the layout lives from its first opening for the whole run and is redrawn on every
// pool push and pet update, shown or not. Put-ins, refreshes and gifts are checked here before
// they are sent; their effects come back as pushes.
class ExpPoolView : public core::SubView {
 public:
  ExpPoolView();
  ~ExpPoolView() override;

  void show() override;
  void close() override;
  void clear() override {}
  void redraw();

  // The buttons' checks, as the layout calls them.
  void onPutIn();
  void onRefresh();
  void onRefreshTop();
  void onConfirm(const character::PetPtr& pet, std::int64_t amount, int mode);

  const std::shared_ptr<ExpPool>& layoutObject() const { return m_layout; }

 private:
  void open();
  void showBeads();
  void onLevelUp(const character::PetPtr& pet);
  // The grade on offer is the top grade.
  bool topGrade() const;
  // Runs the action at once while the tick is set; else asks with the do-not-ask-again box,
  // whose tick on a yes is kept for the run.
  void checkBoxSelect(const std::string& text, std::function<void()> action,
                      bool ExpPoolData::*tick);
  void sendAction(int operation, std::int64_t amount, int position, const std::string& pet,
                  bool checked);
  void putIn();
  void refresh(int operation);

  std::shared_ptr<ExpPool> m_layout;
  bool m_entered = false;
  core::DataListener m_onPool;
  core::DataListener m_onPets;
  core::DataListener m_onDetail;
  platform::ListenerScope m_events;
};

}  // namespace home
