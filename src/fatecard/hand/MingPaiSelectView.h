#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/mvc/window/SubView.h"
#include "fatecard/hand/MingPaiData.h"

namespace fatecard {

class MingPaiSelelct;

// The card-pick window: the cards the shown hand's owner may switch to beside the souls the
// current card takes; its change button sends the card change and closes the window. A free
// window that the hand window opens, closes and keeps up to date.
class MingPaiSelectView : public core::SubView {
 public:
  MingPaiSelectView();
  ~MingPaiSelectView() override;

  void show() override;
  // Keeps the entries when given and passes the kept ones to the layout when it exists.
  void updateCurrMingHun(std::optional<std::vector<MingPaiData::CellEntry>> cells = std::nullopt);
  void updatePaiList(std::optional<std::vector<MingPaiData::CardChoice>> cards = std::nullopt);
  void update();
  void close() override;
  void clear() override {}

  const std::shared_ptr<MingPaiSelelct>& layout() const { return _win; }

 private:
  void render();
  void change(int cardId);

  std::vector<MingPaiData::CellEntry> _currMingHunData;
  std::vector<MingPaiData::CardChoice> _paiListData;
  std::shared_ptr<MingPaiSelelct> _win;
};

}  // namespace fatecard
