/*
 * Fills the pet page from a pet record and opens its two dialogs. configBaseUI() finds the movie's
 * parts by name and creates the dialogs and holes that the other methods rely on. Tips are
 * registered only while a tip service is held, so setTip() belongs before updateRoleInfo();
 * likewise updateLingShiList() belongs before renderCurrPetLingShi(), which only reads the kept
 * lists. Clicks on the mosaic button and on a hole's upgrade button leave through callbacks the
 * owner sets.
 */
#include "role/PetInfoExt.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "character/PetType.h"
#include "character/PlayerData.h"
#include "character/PlayerRoleInfo.h"
#include "core/utils/Lang.h"
#include "items/ItemInfo.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "role/PetAttrLang.h"
#include "role/RoleValues.h"
#include "role/RoleViewLang.h"
#include "shell/effects/MovieEffect.h"
#include "shell/tip/ITip.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/SymbolParts.h"

namespace role {

namespace {

using character::PlayerRoleInfo;
using core::Lang;

// Marks a record that holds no pet, and is also the table id reported for a hole without a stone.
constexpr int kNoPet = -1;

// The pet page's areas beyond the record's sixteen, registered after them.
const RoleTip kPageTips[] = {
    {"_HealthBack", RoleViewLang::HP},
    {"_HealthRateBack", RoleViewLang::HP_RATE},
    {"_AttackRateBack", RoleViewLang::ATTACK_RATE},
    {"_DefenseRateBack", RoleViewLang::DEFENSE_RATE},
};

// The three rates in the order of the pet kind's effects: label, tip area, tip text.
struct RateRow {
  const char* label;
  const char* area;
  std::string (*tip)();
};

// The row order is part of the logic: updateRates() pairs row i with effect i of the pet kind, and
// the growth tip takes its three values in the same order.
const RateRow kRates[] = {
    {"_AttackRate", "_AttackRateBack", PetAttrLang::ATTACK_RATE_REWARD},
    {"_DefenseRate", "_DefenseRateBack", PetAttrLang::DEFENSE_RATE_REWARD},
    {"_HealthRate", "_HealthRateBack", PetAttrLang::HP_RATE_REWARD},
};

}  // namespace

PetInfoExt::PetInfoExt() { setSpriteInstance("PetInfoExt", ASSET); }

PetInfoExt::~PetInfoExt() = default;

void PetInfoExt::configBaseUI() {
  m_vodai = ui::requirePart<platform::TextField>(*this, "_vodai");
  m_warStrength = ui::requirePart<platform::TextField>(*this, "_warStrength");
  m_roleName = ui::requirePart<platform::TextField>(*this, "_RoleName");
  m_txtFlyTip = ui::requirePart<platform::TextField>(*this, "_txtFlyTip");
  m_btnVodai = ui::requirePart(*this, "_btnVodai");
  m_distribute = ui::requirePart<ui::Button>(*this, "_Distribute");
  m_batchDistribute = ui::requirePart<ui::Button>(*this, "_BatchDistribute");
  m_clean = ui::requirePart<ui::Button>(*this, "_Clean");
  m_btnPetFly = ui::requirePart<ui::Button>(*this, "_btnPetFly");
  _BtnMosaic = ui::requirePart<ui::Button>(*this, "_BtnMosaic");
  m_exp = ui::requirePart<ui::ProgressBar>(*this, "_Exp");
  m_grow = ui::requirePart<ui::ProgressBar>(*this, "_Grow");
  // The returned labels are dropped on purpose: looking each one up here puts requirePart() to
  // work at set-up instead of at the first update.
  for (const RoleValue& value : roleValues()) {
    if (value.pet) label(value.pet);
  }
  for (const RateRow& rate : kRates) label(rate.label);
  m_txtFlyTip->setVisible(false);
  m_listeners.listen(*_BtnMosaic, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // The callback is read at click time, so it may be set or replaced after this page is
    // configured. The copy keeps it alive if it replaces itself while running.
    if (const auto callback = m_onGotoMosaic) callback();
  });
  m_pointBox = std::make_shared<PointBox>();
  m_refreshBox = std::make_shared<RefreshBox>();
  _holes = placeHoles(*this, ASSET, [this](int hole, int stoneTableId) {
    if (const auto callback = m_onUpLevelLingShi) callback(hole, stoneTableId);
  });
}

std::shared_ptr<crafting::Holes> PetInfoExt::placeHoles(core::BaseSpritePane& pane,
                                                        const std::string& assetName,
                                                        std::function<void(int, int)> onUpLevel) {
  // The placeholder only supplies the position; it is then removed and the real holes are added at
  // the same point.
  const auto placeholder = ui::requirePart(pane, "_McHoles");
  auto holes = std::make_shared<crafting::Holes>(assetName);
  holes->setX(placeholder->x());
  holes->setY(placeholder->y());
  pane.removeChild(placeholder);
  pane.addChild(holes->content());
  holes->setItemInfo(std::make_shared<items::ItemInfo>());
  holes->setOnUpLevel([onUpLevel = std::move(onUpLevel)](const crafting::Holes::Hole& hole) {
    // A hole without an entry has no stone to name, so hole 2 left empty reports (2, -1).
    onUpLevel(hole.id, hole.entry ? hole.entry->tableId : kNoPet);
  });
  return holes;
}

std::shared_ptr<ui::Label> PetInfoExt::label(const char* name) const {
  return ui::requirePart<ui::Label>(*this, name);
}

void PetInfoExt::setTip(shell::ITip* tip) {
  m_tip = tip;
  // A null service registers nothing but is still passed on to the holes.
  if (m_tip) {
    for (const RoleTip& row : petRecordTips()) m_tip->addTarget(getChild(row.area), row.text());
    for (const RoleTip& row : kPageTips) m_tip->addTarget(getChild(row.area), row.text());
  }
  _holes->setTip(m_tip);
}

void PetInfoExt::updateRoleInfo(const PlayerRoleInfo* info, bool) {
  // A default record stands in for a null one, so every field below is rewritten and nothing of
  // the previous pet stays visible.
  const PlayerRoleInfo blank;
  const PlayerRoleInfo& record = info ? *info : blank;
  const auto& vodai = character::PlayerData::getVodaiAttrByGuid(record.id);
  // Registered anew at each update, because the tip text belongs to the pet shown.
  if (m_tip) m_tip->addTarget(m_btnVodai, vodai.tip);
  m_vodai->setText(Lang::toText(vodai.vodaiScore));
  m_warStrength->setText("战力：" + Lang::toText(record.battleStrength()));
  m_roleName->setTextColor(nameColour(record));
  m_roleName->setText(record.name);
  for (const RoleValue& value : roleValues()) {
    // Rows of the shared value table without a pet label have no place on this page and are
    // skipped.
    if (value.pet) label(value.pet)->setText(value.text(record));
  }
  m_exp->setTotal(static_cast<double>(record.expMax()));
  m_exp->setPos(static_cast<double>(record.exp));
  m_grow->setTotal(static_cast<double>(record.growMax()));
  m_grow->setPos(static_cast<double>(record.grow));
  updateRates(record);
}

// Shows each rate as the pet kind's effect raised by growth, and puts the gain per growth point in
// the growth bar's tip.
void PetInfoExt::updateRates(const PlayerRoleInfo& record) {
  if (record._tableId == kNoPet) {
    for (const RateRow& rate : kRates) {
      label(rate.label)->setText("0");
      // The tips go as well as the values; otherwise those of the previous pet would stay on an
      // empty page.
      if (m_tip) m_tip->removeTarget(getChild(rate.area));
    }
    if (m_tip) m_tip->removeTarget(m_grow);
    return;
  }
  // With a growth of 50 the factor is 1 + 50 × 0.01 = 1.5, so an effect of 2 is shown as a rate of
  // 3.
  const double factor = 1 + static_cast<double>(record.grow) * GROW_FACTOR;
  const std::vector<std::string> effects =
      character::PetType::getPetGrowPointRates(static_cast<int>(record._tableId));
  std::vector<std::string> perPoint;
  for (std::size_t i = 0; i < std::size(kRates); ++i) {
    // A pet kind with fewer than three effects gets 0 for the rest, and atof() also gives 0 for
    // text that is not a number.
    const double effect = i < effects.size() ? std::atof(effects[i].c_str()) : 0;
    const std::string shown = twoDecimals(effect * factor);
    label(kRates[i].label)->setText(shown);
    if (m_tip) m_tip->addTarget(getChild(kRates[i].area), Lang::sprintf(kRates[i].tip(), shown));
    // The gain of a single point does not depend on the growth reached: an effect of 2 gives 0.02.
    perPoint.push_back(twoDecimals(effect * GROW_FACTOR));
  }
  // Only after the loop, since this one tip needs all three gains.
  if (m_tip) m_tip->addTarget(m_grow, Lang::sprintf(PetAttrLang::GROW_POINT_REWARD(), perPoint));
}

void PetInfoExt::setGrowPointDistributeVisible(bool on) {
  for (const auto& button : {m_distribute, m_batchDistribute, m_clean}) button->setVisible(on);
}

void PetInfoExt::updatGrowPoint(std::int32_t points) { m_pointBox->initPoint(points); }

void PetInfoExt::setOnBatchDistribute(PointBox::OkCallback callback) {
  m_pointBox->onOk(std::move(callback));
}

void PetInfoExt::setOnClean(RefreshBox::OkCallback callback) {
  m_refreshBox->onOk(std::move(callback));
}

void PetInfoExt::showDistributeBox(const std::string& petId) {
  // One dialog serves every pet, so the pet is set at each opening.
  m_pointBox->petId = petId;
  openBox(*m_pointBox);
  m_pointBox->setFocus();
}

void PetInfoExt::showCleanBox(const std::string& petId) {
  m_refreshBox->petId = petId;
  openBox(*m_refreshBox);
}

void PetInfoExt::openBox(core::BaseSpritePane& box) {
  // The dialog is added to the page's parent, not to the page, so it lies over the whole panel. A
  // page without a parent opens nothing.
  const auto panel = _spriteInstance->parent();
  if (!panel) return;
  panel->addChild(box.Instance());
  // Centred at its first opening only; later openings leave it where it was moved.
  if (box.x() != 0) return;
  // Rounded down to whole pixels: a panel 600 wide and a box 201 wide give 199.5, so x becomes
  // 199. An x of 0 is what counts as not yet placed.
  box.setX(std::floor((panel->width() - box.width()) / 2));
  box.setY(std::floor((panel->height() - box.height()) / 2));
}

void PetInfoExt::renderCurrPetLingShi(const std::string& petId) {
  renderHoles(*_holes, m_holeMap, petId);
}

void PetInfoExt::renderHoles(crafting::Holes& holes, const std::optional<HoleMap>& map,
                             const std::string& petId) {
  // No lists received yet and a pet missing from the lists end alike, with empty data, which also
  // clears the holes of the pet shown before.
  if (map) {
    if (const auto found = map->find(petId); found != map->end()) {
      holes.setData(found->second);
      return;
    }
  }
  holes.setData({});
}

void PetInfoExt::setVisibleBtnPetFlyEff(bool on) {
  if (!on) {
    // The effect is stopped but kept, so the next switch-on reuses it with its scale already set.
    if (m_glow && m_glow->isPlaying()) m_glow->stop();
    return;
  }
  if (!m_glow) {
    m_glow = shell::MovieEffect::create(shell::MovieEffect::EFFECT_BUTTON);
    m_glow->setScaleX(GLOW_SCALE_X);
    m_glow->setScaleY(GLOW_SCALE_Y);
  }
  // Switching on twice must not restart a running glow.
  if (m_glow->isPlaying()) return;
  _spriteInstance->addChild(m_glow);
  // Start and end are the same point, so the glow stays at the button instead of travelling.
  const platform::Point at{m_btnPetFly->x(), m_btnPetFly->y()};
  m_glow->play(at, at, -1);
}

void PetInfoExt::clearBtnPetFlyEff() {
  if (m_glow) m_glow->clear();
}

}  // namespace role
