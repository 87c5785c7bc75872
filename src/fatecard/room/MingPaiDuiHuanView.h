#pragma once

#include <memory>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "fatecard/room/MingPaiDuiHuan.h"

namespace fatecard {

// The soul exchange window: every soul with a chip price and the chips held; a row's button
// sends the exchange when the chips reach the price. A normal window that may stay open
// beside the card room; nothing opens it but its getter.
class MingPaiDuiHuanView : public core::SubView {
 public:
  MingPaiDuiHuanView();
  ~MingPaiDuiHuanView() override;

  void show() override;
  void updateData();
  // Refuses with a message when the chips are short, else sends the exchange of that row.
  void ExChange(int index, int price);
  void hide() { close(); }
  void close() override;
  void clear() override {}

  // The soul rows with a chip price, in table order, from the item table's cached list.
  static std::vector<MingPaiDuiHuan::Entry> exchangeList();
  const std::shared_ptr<MingPaiDuiHuan>& layout() const { return _exchange; }

 private:
  void complete();

  std::shared_ptr<MingPaiDuiHuan> _exchange;
  core::DataListener m_detail;
};

}  // namespace fatecard
