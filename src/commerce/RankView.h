#pragma once

#include <array>
#include <memory>

#include "commerce/RankData.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace commerce {

class Rank;
struct RankInfo;

// The ranking window: the level, wealth and family lists. Each kind is asked for once a run,
// the first time its tab is shown; later showings draw the stored list. Once it has asked,
// every ranking reply and family list refreshes the window while it is built.
class RankView : public core::SubView {
 public:
  RankView();
  ~RankView() override;

  // Refreshes the shown window; otherwise asks for the current kind and builds the window.
  void show() override;
  // Called by the layout after a tab tap set the kind: asks for it, or redraws at once.
  void ClickRankType();
  // A ranking or family list reply.
  void onRankBack();
  void update();
  // Takes the window off the window layer and drops its layout.
  void close() override;
  void clear() override;

  const std::shared_ptr<Rank>& layoutObject() const { return m_layout; }

 private:
  // Asks for the current kind when this run has not; whether it sent.
  bool Request();
  void loadComplete();
  void onMenu(int action, const RankInfo& row);

  std::shared_ptr<Rank> m_layout;
  bool m_serverBack = false;
  std::array<bool, RankData::EM_TYPE_RANK_NUM> m_asked{};
  core::DataListener m_onRankBack;
};

}  // namespace commerce
