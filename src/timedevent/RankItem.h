#pragma once

#include <functional>
#include <optional>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "timedevent/MengYanData.h"

namespace timedevent {

// One row of the nightmare ranking (symbol "RankItem" of "MengYanRank"): rank, name,
// profession and level in white, or yellow for the own row, and the sex clip.
class RankItem : public core::BaseSpritePane {
 public:
  static constexpr const char* OWN_COLOUR = "#FFFF00";
  static constexpr const char* COLOUR = "#FFFFFF";

  RankItem();
  ~RankItem() override;

  // Renders the row at once.
  void setData(const MengYanRankRow& row);
  const std::optional<MengYanRankRow>& data() const { return m_row; }
  void setOnClick(std::function<void(const MengYanRankRow&)> fn) { m_onClick = std::move(fn); }
  const platform::SpritePtr& content() const { return Instance(); }
  void clear();

 protected:
  void configBaseUI() override;

 private:
  std::optional<MengYanRankRow> m_row;
  std::function<void(const MengYanRankRow&)> m_onClick;
  platform::ListenerScope m_listeners;
};

}  // namespace timedevent
