/*
 * Draws the calendar window from configuration tables, a shared model and the values passed in.
 * Building the symbol wires the clicks and makes the item previews of the login tabs; later calls
 * change the same parts again instead of making new ones. Login days and claim bits are read from
 * the model on every redraw, so the model has to be up to date first. activAvalue has to run
 * before updateActivityBoxStatus, since the second reads the grey state the first one sets on the
 * chests. Clicks leave through callbacks, except a tab click, which is handled here.
 */
#include "activity/Calendar.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "activity/ActivitychestType.h"
#include "activity/CalendarLang.h"
#include "activity/EventItem.h"
#include "activity/EventItemSpace.h"
#include "activity/ZumochestsType.h"
#include "core/CustomObject.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/utils/Lang.h"
#include "items/BoxIconCache.h"
#include "items/ItemInfo.h"
#include "items/ItemTip.h"
#include "items/ItemType.h"
#include "launcher/URI.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/effects/MovieEffect.h"
#include "shell/tip/ITip.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace activity {

namespace {

// The `_back` frames of a login tab: days short, days reached, claimed; each + 1 when selected.
constexpr int kShortFrame = 1;
constexpr int kReachedFrame = 3;
constexpr int kClaimedFrame = 5;
constexpr int kChestOpenFrame = 1;
constexpr int kChestClaimedFrame = 2;
// A slot's own picture stays below its icon.
constexpr int kIconIndex = 1;

// Builds the instance name of a numbered part: "_box" and 2 give "_box2".
std::string indexed(const char* prefix, int index) { return prefix + std::to_string(index); }

// Text that does not start with a number, the empty text included, reads as 0, and a need of 0 is
// met by any count from 0 up.
int number(const core::CustomObject::Record& row, const char* name) {
  return std::atoi(core::CustomObject::field(row, name).c_str());
}

int activeNeed(int chest) {
  return number(ActivitychestType::getActivitychestType(chest), "activavalue");
}

int loginNeed(int tab) { return number(ZumochestsType::getZumochestsType(tab), "zumonum"); }

// A configuration's icon name joins a path only when it is plain: letters, digits, '_' and '-'.
bool plainName(const std::string& name) {
  // The emptiness test is needed because all_of is true for an empty range. The parameter is an
  // unsigned char because isalnum is undefined for the negative values a plain char can hold.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '_' || c == '-';
  });
}

}  // namespace

Calendar::Calendar() { setSpriteInstance("Calendar", ASSET); }

Calendar::~Calendar() {
  // The click handlers capture this window, so they go before anything else is taken down.
  m_listeners.clear();
  for (const auto& effect : m_effects) {
    if (effect) effect->clear();
  }
}

platform::MovieClipPtr Calendar::chest(int index) const {
  return ui::requirePart<platform::MovieClip>(*this, indexed("_box", index));
}

platform::DisplayObjectContainerPtr Calendar::checkTab(int index) const {
  return ui::requirePart<platform::DisplayObjectContainer>(*this, indexed("_check", index));
}

platform::DisplayObjectContainerPtr Calendar::slot(int index) const {
  return ui::requirePart<platform::DisplayObjectContainer>(*this, indexed("_checkItem", index));
}

void Calendar::configBaseUI() {
  TitleWindow::configBaseUI();
  // The area is fetched before placeInstead swaps it for the list, because its width and height
  // still have to size the scroll bar.
  const auto area = ui::requirePart(*this, "_mcArea");
  m_list = std::make_shared<platform::Sprite>();
  ui::placeInstead(*this, "_mcArea", m_list);
  m_scroll = ui::ScrollBar::create();
  m_scroll->setShowWidth(area->width());
  m_scroll->setShowHeight(area->height());
  m_scroll->setVisibleScrollbar(false);
  m_finished = std::make_shared<EventItemSpace>(EventItemSpace::FINISHED_FRAME);
  m_unfinished = std::make_shared<EventItemSpace>(EventItemSpace::UNFINISHED_FRAME);

  for (int i = 0; i < MAX_BOX_NUM; ++i) {
    const auto box = chest(i);
    box->setButtonMode(true);
    box->gotoAndStop(kChestOpenFrame);
    m_listeners.listen(*box, platform::MouseEvent::CLICK, [this, i](platform::Event&) {
      // The callback is copied before the call, so it stays alive even if it replaces m_onBox
      // while it runs.
      if (const auto click = m_onBox) click(i);
    });
    ui::requirePart<ui::Label>(*this, indexed("_boxNeedValue", i))
        ->setText(std::to_string(activeNeed(i)) + CalendarLang::ActiveValue());
  }
  for (int i = 0; i < MAX_CHECK_NUM; ++i) {
    const auto tab = checkTab(i);
    if (const auto sprite = std::dynamic_pointer_cast<platform::Sprite>(tab)) {
      sprite->setButtonMode(true);
      sprite->setMouseChildren(false);
    }
    ui::requirePart<platform::TextField>(*tab, "_text")
        ->setText(core::Lang::sprintf(CalendarLang::Check(), loginNeed(i)));
    m_listeners.listen(*tab, platform::MouseEvent::CLICK,
                       [this, i](platform::Event&) { selectTab(i); });
  }
  m_receive = ui::requirePart(*this, "_receiveBtn");
  m_listeners.listen(*m_receive, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (const auto click = m_onReceive) click(m_tab);
  });
  m_checked = ui::requirePart(*this, "_checkedpic");
  m_listeners.listen(*ui::requirePart(*this, "_activeshop"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       if (const auto click = m_onShop) click();
                     });
  // The order matters: selectTab reads the previews, then reaches drawTabs, which needs m_receive
  // and m_checked to be set. No model is needed yet, as the counts then read as 0.
  buildPreviews();
  selectTab(0);
}

void Calendar::buildPreviews() {
  for (int tab = 0; tab < MAX_CHECK_NUM; ++tab) {
    const std::vector<std::string> ids = ZumochestsType::getBoxIdItems(tab);
    // Stops at the shorter of the two: with three ids, slots 3 and 4 keep a null preview and are
    // shown empty; ids past the fifth are not used.
    for (int s = 0; s < ITEM_SLOTS && s < static_cast<int>(ids.size()); ++s) {
      auto preview = std::make_shared<items::ItemInfo>();
      preview->parseSee(std::atoi(ids[static_cast<std::size_t>(s)].c_str()));
      m_previews[static_cast<std::size_t>(tab)][static_cast<std::size_t>(s)] = std::move(preview);
    }
  }
}

platform::DisplayObjectContainerPtr Calendar::content() const {
  // Made at the first call and kept, so later calls return the same wrapper. Its size is the
  // sprite's at that first call, cut to whole pixels.
  if (!m_content) {
    m_content = core::DisplayObjectWrapper::create(_spriteInstance,
                                                   static_cast<int>(_spriteInstance->width()),
                                                   static_cast<int>(_spriteInstance->height()));
  }
  return m_content;
}

void Calendar::tip(shell::ITip* service) {
  // Only the first service that is not null is taken, so the chest tips are registered once.
  if (m_tip != nullptr || service == nullptr) return;
  m_tip = service;
  for (int i = 0; i < MAX_BOX_NUM; ++i) {
    m_tip->addTarget(chest(i), ActivitychestType::getActivityChestReward(i));
  }
  // The tab was first selected without a tip service; selecting it again registers the tips of its
  // items.
  selectTab(m_tab);
}

int Calendar::loginDays() const { return m_model ? m_model->getLoginNumber() : 0; }
int Calendar::awardDay() const { return m_model ? m_model->Award_Day : 0; }
int Calendar::awardMonth() const { return m_model ? m_model->Award_Month : 0; }

// The tab is used as an index without a check, so it has to lie between 0 and MAX_CHECK_NUM - 1.
void Calendar::selectTab(int tab) {
  m_tab = tab;
  const auto& previews = m_previews[static_cast<std::size_t>(tab)];
  for (int s = 0; s < ITEM_SLOTS; ++s) {
    const auto holder = slot(s);
    // A child at index 1 is the icon of the earlier selection. It leaves the slot before it goes
    // back to the cache, where a later getOut may hand it out again.
    if (holder->numChildren() > kIconIndex) {
      const auto icon = holder->getChildAt(kIconIndex);
      holder->removeChild(icon);
      items::BoxIconCache::putIn(std::dynamic_pointer_cast<ui::Image>(icon));
    }
    // Done before the test for a preview, or a slot left empty by the new tab would go on showing
    // the former item's tip.
    if (m_tip != nullptr) m_tip->removeTarget(holder);
    const auto& preview = previews[static_cast<std::size_t>(s)];
    if (!preview) continue;
    const std::string icon = items::ItemType::getImg(preview->itemId);
    // An icon name that fails the test leaves the slot without an icon, but its tip is still added
    // below.
    if (plainName(icon)) {
      holder->addChildAt(
          items::BoxIconCache::getOut(launcher::URI::goodsIconUrl() + icon + ".jpg", true),
          std::min(kIconIndex, holder->numChildren()));
    }
    if (m_tip != nullptr)
      m_tip->addTarget(holder, platform::DisplayObjectPtr(preview->getTipsSprite1("", "")));
  }
  drawTabs();
}

void Calendar::drawTabs() {
  const int days = loginDays();
  const int claimed = awardMonth();
  for (int i = 0; i < MAX_CHECK_NUM; ++i) {
    const auto tab = checkTab(i);
    const auto back = ui::requirePart<platform::MovieClip>(*tab, "_back");
    const auto label = ui::requirePart<platform::TextField>(*tab, "_text");
    const int selected = i == m_tab ? 1 : 0;
    const bool reached = days >= loginNeed(i);
    // One bit per tab, tested before the days, so a claimed tab shows as claimed whatever the day
    // count. With claimed at 5 (binary 101), tabs 0 and 2 are claimed; if tab 2 is selected, its
    // back goes to frame 5 + 1 = 6.
    if ((claimed & (1 << i)) != 0) {
      back->gotoAndStop(kClaimedFrame + selected);
      label->setText(CalendarLang::HasReceive());
    } else if (reached) {
      back->gotoAndStop(kReachedFrame + selected);
      label->setText(CalendarLang::CanReceive());
    } else {
      back->gotoAndStop(kShortFrame + selected);
      label->setText(core::Lang::sprintf(CalendarLang::Check(), loginNeed(i)));
    }
    if (selected != 0) {
      // The tabs share one receive button, so only the selected tab may set it. Grey is just the
      // look; the mouse has to be switched off as well.
      ui::setGreyed(*m_receive, !reached);
      if (const auto button = std::dynamic_pointer_cast<platform::InteractiveObject>(m_receive)) {
        button->setMouseEnabled(reached);
      }
    }
  }
  drawClaimedMark();
}

void Calendar::drawClaimedMark() {
  // The mark and the button take turns: one of them is visible for the selected tab, never both.
  const bool claimed = (awardMonth() & (1 << m_tab)) != 0;
  m_checked->setVisible(claimed);
  m_receive->setVisible(!claimed);
}

void Calendar::activAvalue(int today, int month) {
  // Reaching the need exactly is enough: with a need of 30, a value of 29 leaves the chest grey
  // and 30 does not.
  for (int i = 0; i < MAX_BOX_NUM; ++i) ui::setGreyed(*chest(i), today < activeNeed(i));
  ui::requirePart<ui::Label>(*this, "_checkNum")->setText(std::to_string(loginDays()));
  drawTabs();
  ui::requirePart<ui::Label>(*this, "_monthActiveValue")->setText(std::to_string(month));
}

void Calendar::ReceiveAwardInfo() {
  drawClaimedMark();
  updateActivityBoxStatus();
}

void Calendar::updateActivityBoxStatus() {
  const int claimed = awardDay();
  for (int i = 0; i < MAX_BOX_NUM; ++i) {
    const auto box = chest(i);
    auto& effect = m_effects[static_cast<std::size_t>(i)];
    // Each effect is first stopped and taken off the window, then put back only where a chest can
    // be claimed. The object itself stays in m_effects for the next time.
    if (effect) {
      effect->stop();
      if (const auto parent = effect->parent()) parent->removeChild(effect);
    }
    // Any filter on the chest counts as grey, so a filter added for another purpose would also
    // keep the effect away.
    const bool grey = !box->filters().empty();
    // One bit per chest: 6 (binary 110) marks chests 1 and 2 as claimed, and they get no effect.
    if ((claimed & (1 << i)) != 0) {
      if (!grey) box->gotoAndStop(kChestClaimedFrame);
      continue;
    }
    box->gotoAndStop(kChestOpenFrame);
    if (grey) continue;
    if (!effect) {
      effect = shell::MovieEffect::create(shell::MovieEffect::EFFECT_BUTTON_CIRCLE);
      // The effect lies above the chest and would otherwise take the clicks meant for it.
      effect->setMouseEnabled(false);
      effect->setMouseChildren(false);
    }
    _spriteInstance->addChild(effect);
    // The chest's centre less the offset, in whole pixels: x 100 and width 61 give floor(100 - 40
    // + 30.5) = 90.
    const platform::Point at{std::floor(box->x() - EFFECT_OFFSET + box->width() * 0.5),
                             std::floor(box->y() - EFFECT_OFFSET + box->height() * 0.5)};
    effect->play(at, at, -1);
  }
}

void Calendar::setEventData(const std::vector<EventInfo>& list) {
  while (m_list->numChildren() > 0) m_list->removeChildAt(0);
  int finished = 0;
  int firstFinished = -1;
  std::vector<platform::DisplayObjectPtr> shown;
  for (std::size_t k = 0; k < list.size(); ++k) {
    // Rows are reused by position and the pool only grows. After a shorter list the spare rows
    // stay in m_rows but are not shown.
    if (m_rows.size() <= k) {
      auto row = std::make_shared<EventItem>();
      row->setOnClick([this](const EventInfo& event) {
        if (const auto click = m_onEvent) click(event);
      });
      m_rows.push_back(std::move(row));
    }
    m_rows[k]->setData(list[k]);
    if (list[k].status == 1) {
      if (firstFinished < 0) firstFinished = static_cast<int>(k);
      ++finished;
    }
  }
  m_unfinished->setText(
      core::Lang::sprintf(CalendarLang::UnDonedItem(), static_cast<int>(list.size()) - finished));
  m_finished->setText(core::Lang::sprintf(CalendarLang::DonedItem(), finished));
  shown.push_back(m_unfinished->content());
  for (std::size_t k = 0; k < list.size(); ++k) {
    // The list is not sorted here, so it has to arrive with the unfinished events first. Statuses
    // 0, 0, 1 give the unfinished header, two rows, the finished header and one row.
    if (static_cast<int>(k) == firstFinished) shown.push_back(m_finished->content());
    shown.push_back(m_rows[k]->content());
  }
  // With nothing finished the finished header closes the list, counting 0.
  if (firstFinished < 0) shown.push_back(m_finished->content());
  double y = 0;
  for (const auto& child : shown) {
    child->setX(0);
    child->setY(y);
    y += child->height();
    m_list->addChild(child);
  }
  // Set again after each rebuild, when the rows already stand in their places.
  m_scroll->setTarget(m_list);
}

void Calendar::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const auto callback = m_onClose) callback();
}

}  // namespace activity
