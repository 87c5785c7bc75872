/*
 * Fills the player page from one record. The constructor loads the symbol, configBaseUI finds its
 * named parts and swaps the slot placeholders for widgets, and updateRoleInfo then rewrites the
 * texts and the experience bar. The labelled values are driven by the shared roleValues table, of
 * which only rows with a player name count here. setTip should come before updateRoleInfo, which
 * skips the fate-card tip while it holds no service.
 */
#include "role/RoleInfoExt.h"

#include <string>

#include "character/PlayerData.h"
#include "character/PlayerRoleInfo.h"
#include "core/utils/HtmlText.h"
#include "core/utils/Lang.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextField.h"
#include "role/MCRoleBox.h"
#include "role/RoleValues.h"
#include "shell/tip/ITip.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/SymbolParts.h"

namespace role {

namespace {

using character::PlayerRoleInfo;
using core::Lang;

}  // namespace

// A row's position is its slot number in the list from placeSlots, so moving a row renumbers the
// widgets. A row left out would leave null names at the end of the array.
const RoleInfoExt::Slot RoleInfoExt::SLOT_TABLE[SLOTS] = {
    {"FaBao", "MC_Box_FaBao"},   {"YiFu", "MC_Box_YiFu"},   {"JieZhi", "MC_Box_JieZhi"},
    {"MaoZi", "MC_Box_MaoZi"},   {"XieZi", "MC_Box_XieZi"}, {"GuaShi", "MC_Box_GuaShi"},
    {"PiFeng", "MC_Box_PiFeng"}, {"HuWan", "MC_Box_HuWan"}, {"XiangLian", "MC_Box_XiangLian"},
    {"YaoDai", "MC_Box_YaoDai"},
};

RoleInfoExt::RoleInfoExt() { setSpriteInstance("RoleInfoExt", ASSET); }

RoleInfoExt::~RoleInfoExt() = default;

void RoleInfoExt::configBaseUI() {
  m_vodai = ui::requirePart<platform::TextField>(*this, "_vodai");
  m_fullName = ui::requirePart<platform::TextField>(*this, "_fullName");
  m_warStrength = ui::requirePart<platform::TextField>(*this, "_warStrength");
  m_btnVodai = ui::requirePart(*this, "_btnVodai");
  m_exp = ui::requirePart<ui::ProgressBar>(*this, "_exp");
  // The labels found here are not kept; updateRoleInfo looks them up again by name.
  for (const RoleValue& value : roleValues()) {
    if (value.player) label(value.player);
  }
  m_boxList = placeSlots(_spriteInstance, m_listeners);
}

std::vector<std::shared_ptr<MCRoleBox>> RoleInfoExt::placeSlots(
    const platform::SpritePtr& symbol, platform::ListenerScope& listeners) {
  std::vector<std::shared_ptr<MCRoleBox>> boxes;
  for (const Slot& slot : SLOT_TABLE) {
    const auto placeholder = ui::requirePart(*symbol, slot.placeholder);
    auto box = std::make_shared<MCRoleBox>(slot.symbol);
    box->setX(placeholder->x());
    box->setY(placeholder->y());
    symbol->removeChild(placeholder);
    symbol->addChild(box->content());
    // The handlers hold a plain pointer, so the returned widgets must live as long as the
    // listeners do. In this class m_boxList is declared before m_listeners, so the scope is
    // destroyed first.
    MCRoleBox* widget = box.get();
    listeners.listen(*box->content(), platform::MouseEvent::ROLL_OVER,
                     [widget](platform::Event&) { widget->setLight(true); });
    listeners.listen(*box->content(), platform::MouseEvent::ROLL_OUT,
                     [widget](platform::Event&) { widget->setLight(false); });
    boxes.push_back(std::move(box));
  }
  return boxes;
}

std::shared_ptr<ui::Label> RoleInfoExt::label(const char* name) const {
  return ui::requirePart<ui::Label>(*this, name);
}

void RoleInfoExt::setTip(shell::ITip* tip) {
  m_tip = tip;
  if (!m_tip) return;
  for (const RoleTip& row : roleTips()) m_tip->addTarget(getChild(row.area), row.text());
}

void RoleInfoExt::updateRoleInfo(const PlayerRoleInfo* info) {
  const PlayerRoleInfo blank;
  const PlayerRoleInfo& record = info ? *info : blank;
  const auto& vodai = character::PlayerData::getVodaiAttrByGuid(record.id);
  // This tip is registered again at each update because its text depends on the record's id, while
  // the attribute tips are fixed and set once.
  if (m_tip) m_tip->addTarget(m_btnVodai, vodai.tip);
  m_vodai->setText(Lang::toText(vodai.vodaiScore));
  // Both names are escaped because the field takes HTML, where a < in a name would be read as
  // markup. Name Ann with family Sky gives Ann and a green [Sky]; an empty family name drops the
  // brackets too.
  const std::string name = platform::escapeHtml(record.name);
  m_fullName->setHtmlText(
      record.familyName.empty()
          ? name
          : name + core::HtmlText::green("[" + platform::escapeHtml(record.familyName) + "]"));
  m_warStrength->setText("战力：" + Lang::toText(record.battleStrength()));
  for (const RoleValue& value : roleValues()) {
    if (value.player) label(value.player)->setText(value.text(record));
  }
  m_exp->setTotal(static_cast<double>(record.expMax()));
  m_exp->setPos(static_cast<double>(record.exp));
}

}  // namespace role
