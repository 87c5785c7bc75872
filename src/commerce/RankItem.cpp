/*
 * Shows one ranking row and reports clicks on it. setData is the entry point: it stores the datum,
 * hides the pane when there is none, and otherwise calls isOwn for the colour and render for the
 * texts. Both are virtual, so another kind of row changes only those two and keeps the highlight,
 * click and clearing code.
 */
#include "commerce/RankItem.h"

#include "character/RoleType.h"
#include "commerce/RankInfo.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextField.h"

namespace commerce {

namespace {

constexpr const char* kAsset = "RankView";

}  // namespace

RankItem::RankItem() : RankItem("RankItem") {}

RankItem::RankItem(const char* symbol) { setSpriteInstance(symbol, kAsset); }

RankItem::~RankItem() { m_listeners.clear(); }

void RankItem::configBaseUI() {
  m_shine = getChild("_Shine");
  if (m_shine) m_shine->setVisible(false);
  if (const auto sex = std::dynamic_pointer_cast<platform::MovieClip>(getChild("_sex"))) {
    sex->gotoAndStop(1);
  }
  const std::pair<const char*, bool> hover[] = {{platform::MouseEvent::ROLL_OVER, true},
                                                {platform::MouseEvent::ROLL_OUT, false}};
  for (const auto& [type, on] : hover) {
    m_listeners.listen(*_spriteInstance, type, [this, on = on](platform::Event&) {
      if (m_shine) m_shine->setVisible(on);
    });
  }
  // The row is looked up at the time of the click, so the handler stays right after setData has
  // given this item other data. An empty item reports nothing.
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::CLICK, [this](platform::Event&) {
    const RankInfo* shown = row();
    if (const ClickCallback callback = m_onClick; shown && callback) callback(*shown);
  });
}

// The cast is unchecked: setData must be given a RankInfo, as Rank::update does.
const RankInfo* RankItem::row() const { return static_cast<const RankInfo*>(m_data.get()); }

void RankItem::setData(Datum datum) {
  m_data = std::move(datum);
  const RankInfo* shown = row();
  setVisible(shown != nullptr);
  // An empty item is not redrawn; its old texts stay behind the hidden pane until the next datum.
  if (shown) render(*shown, isOwn(*shown) ? OWN_COLOR : COLOR);
}

bool RankItem::isOwn(const RankInfo& shown) const { return shown.isself(); }

void RankItem::render(const RankInfo& shown, const std::string& color) {
  setText("_rank", std::to_string(shown.rank), color);
  setText("_Name", shown.name, color);
  setText("_level", std::to_string(shown.level), color);
  setText("_professional", character::RoleType::getJobNameByIndex(shown.profession), color);
  setText("_other", std::to_string(shown.value), color);
  if (const auto sex = std::dynamic_pointer_cast<platform::MovieClip>(getChild("_sex"))) {
    sex->gotoAndStop(character::RoleType::getRoleSexByModelId(shown.sex));
  }
}

void RankItem::setText(const char* child, const std::string& text, const std::string& color) {
  if (const auto field = std::dynamic_pointer_cast<platform::TextField>(getChild(child))) {
    // The text is escaped because the field parses HTML: a name such as <b> would otherwise be
    // taken as markup and vanish. The colour goes in unescaped, so it must be a plain colour
    // value.
    field->setHtmlText("<font color=\"" + color + "\">" + platform::escapeHtml(text) + "</font>");
  }
}

void RankItem::showBg(bool on) {
  if (const auto bg = getChild("_bg")) bg->setVisible(on);
}

void RankItem::clear() {
  m_listeners.clear();
  m_onClick = nullptr;
  baseClear();
}

}  // namespace commerce
