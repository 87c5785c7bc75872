/*
 * Shows one ranking record as a clickable row. The constructor sets up the symbol and setData()
 * overwrites every field, so a row can be filled again for another player.
 */
#include "challenge/arena/RankRender.h"

#include "challenge/arena/SuperPerson.h"
#include "core/protocols/DataUtils.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace challenge::arena {

// Until setData() runs, the row holds the invalid GUID instead of a player's.
RankRender::RankRender() : m_playerId(core::DataUtils::GUID_INVALID) {
  setSpriteInstance("RankRender", SuperPerson::ASSET);
}

void RankRender::configBaseUI() {
  m_rank = ui::requirePart<platform::TextField>(*this, "_rank");
  m_name = ui::requirePart<platform::TextField>(*this, "_name");
  m_level = ui::requirePart<platform::TextField>(*this, "_level");
  m_power = ui::requirePart<platform::TextField>(*this, "_power");
  m_sex = ui::requirePart<platform::MovieClip>(*this, "_sex");
  // With the children out of play, taps anywhere on the row's parts target the row itself.
  _spriteInstance->setMouseChildren(false);
  _spriteInstance->setButtonMode(true);
}

void RankRender::setData(const SportRankData& record) {
  m_playerId = record.id;
  m_rank->setText(std::to_string(record.rank));
  // The value is used directly as the frame number of the clip.
  m_sex->gotoAndStop(record.sex);
  m_name->setText(record.name);
  m_level->setText(std::to_string(record.level));
  m_power->setText(std::to_string(record.power));
}

}  // namespace challenge::arena
