#pragma once

#include <cstdint>
#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace commerce {

class MarketData;
class MarketNew;

// The market window: the player buys groups of earth beads with ingots, up to the day's limit
// of the VIP level. Its layout and its hearing of the player's detail, made at the first
// showing, stay for the run; each detail refreshes the groups left, shown or not.
class MarketNewView : public core::SubView {
 public:
  MarketNewView();
  ~MarketNewView() override;

  // Opens the window, loading its movie first; nothing while it is shown.
  void show() override;
  // Takes the window off the window layer; the layout stays for the next showing.
  void close() override;
  void clear() override {}

  const std::shared_ptr<MarketNew>& layoutObject() const { return _win; }

 private:
  void setUp();
  void refresh();
  void onNumChange(std::int32_t groups);
  void purchase(std::int32_t groups);
  std::shared_ptr<MarketData> market() const;

  // Made once the movie is there, so a refresh before it does nothing.
  std::shared_ptr<MarketNew> _win;
  core::DataListener m_onDetail;
};

}  // namespace commerce
