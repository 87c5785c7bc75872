/*
 * Fills one ranking row from a MengYanRankRow and hands clicks on it to a callback. The row's copy
 * kept by setData is what a click passes on, so a click before any data, or without a callback,
 * does nothing.
 */
#include "timedevent/RankItem.h"

#include <string>

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace timedevent {

RankItem::RankItem() { setSpriteInstance("RankItem", "MengYanRank"); }

RankItem::~RankItem() { clear(); }

void RankItem::configBaseUI() {
  ui::requirePart<platform::MovieClip>(*this, "_sex")->gotoAndStop(1);
  m_listeners.listen(*Instance(), platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (m_row && m_onClick) m_onClick(*m_row);
  });
}

void RankItem::setData(const MengYanRankRow& row) {
  m_row = row;
  // The colour is chosen per call, so a reused row loses its yellow when another player's data
  // arrives.
  const std::string colour = row.isself ? OWN_COLOUR : COLOUR;
  const std::pair<const char*, std::string> fields[] = {{"_rank", std::to_string(row.rank)},
                                                        {"_Name", row.name},
                                                        {"_professional", row.profession},
                                                        {"_level", std::to_string(row.level)}};
  for (const auto& [child, text] : fields) {
    // The text is escaped because the field parses HTML, and a name containing "<" would otherwise
    // break the markup.
    ui::requirePart<platform::TextField>(*this, child)
        ->setHtmlText("<font color='" + colour + "'>" + platform::escapeHtml(text) + "</font>");
  }
  ui::requirePart<platform::MovieClip>(*this, "_sex")->gotoAndStop(row.sex);
}

void RankItem::clear() {
  m_listeners.clear();
  m_onClick = nullptr;
}

}  // namespace timedevent
