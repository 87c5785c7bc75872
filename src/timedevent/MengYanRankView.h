#pragma once

#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace timedevent {

class MengYanRank;

// The nightmare ranking window: asks for the current layer's top ten and shows each ranking
// reply while it is built, also those the tower window asks for.
class MengYanRankView : public core::SubView {
 public:
  MengYanRankView();
  ~MengYanRankView() override;

  void show() override;
  void close() override;
  void clear() override;
  void update();

  const std::shared_ptr<MengYanRank>& layout() const { return m_layout; }

 private:
  void loadComplete();
  void onDetailBack();

  std::shared_ptr<MengYanRank> m_layout;
  bool m_serverBack = false;
  core::DataListener m_detailBack;
};

}  // namespace timedevent
