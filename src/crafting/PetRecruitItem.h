#pragma once

#include "crafting/PetRecruitCell.h"
#include "shell/paging/IPageGridItem.h"

namespace crafting {

// A pet cell of the recruit window's paged list, the symbol "PetRecruitItem" of the
// "PetRecruitPhone" movie: the shared cell with the reputation needed (`_TxtFame`) and the
// price (`_TxtMoney`, empty for a free pet). Its datum is a PetRecruitEntry.
class PetRecruitItem : public PetRecruitCell, public shell::IPageGridItem {
 public:
  PetRecruitItem();

  platform::DisplayObjectPtr content() const override { return Instance(); }
  Datum data() const override { return m_data; }
  void setData(Datum datum) override;
  void clear() override;

 private:
  Datum m_data;
};

}  // namespace crafting
