#pragma once

#include <memory>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace fatecard {

class MingPaiShengJie;

// The card star-up window: the star-up of one owner's card and its costs; its star button
// sends the star-up. A normal window, redrawn by each new-card push while it is open.
class MingPaiShengJieView : public core::SubView {
 public:
  MingPaiShengJieView();
  ~MingPaiShengJieView() override;

  // The hand to show; set before show.
  void setMjOwnerGuid(const std::string& guid) { _owner = guid; }
  void show() override;
  void updataInfo();
  void close() override;
  void clear() override {}

  const std::shared_ptr<MingPaiShengJie>& layout() const { return _mingpaiStar; }

 private:
  void complete();
  void star();

  std::string _owner;
  std::shared_ptr<MingPaiShengJie> _mingpaiStar;
  core::DataListener m_newMingPai;
};

}  // namespace fatecard
