#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "crafting/PetRecruitRow.h"
#include "crafting/PetRecruitViewBase.h"

namespace crafting {

class PetRecruit;

// The older recruit window: the pets in rows by reputation step, with hover tips of their full
// recruit conditions. Only a configured window name opens it; the character windows release
// pets with its operations.
class PetRecruitView : public PetRecruitViewBase {
 public:
  static constexpr const char* ASSET = "PetRecruit";

  PetRecruitView();
  ~PetRecruitView() override;

  // Tells the server the player enters the zoo, then builds the window or refreshes it.
  void show() override;
  void update() override;
  void close() override;
  void clear() override;

  const std::shared_ptr<PetRecruit>& layoutObject() const { return m_layout; }

  // The list in rows: one row per `PetRecruitFames` step in document order, each pet in the
  // row of the highest step its reputation reaches (the first step when it reaches none), in
  // list order, three to a row; a step with more pets goes on in further rows.
  static std::vector<PetRecruitRow> rowsOf(const std::vector<PetRecruitEntry>& list,
                                           std::int64_t reputation);

 private:
  void build();

  std::shared_ptr<PetRecruit> m_layout;
};

}  // namespace crafting
