/*
 * Lays out an NPC's talk as a text with numbered links and follows quest pages as the player
 * clicks. show sorts the events into quests and services, and setSlot ties each to a button. A
 * click goes through onSlot either to the feature callback or to onQuest, which opens a further
 * page or reports acceptance or completion. m_links holds what each slot currently means and
 * changes together with the buttons.
 */
#include "town/npc/NPCDialog.h"

#include <algorithm>
#include <map>

#include "core/CustomObject.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextField.h"
#include "town/QuestType.h"
#include "ui/Image.h"

namespace town {

namespace {

// The first page of a quest by its event's status; other statuses have none.
const std::map<int, const char*>& firstPages() {
  static const std::map<int, const char*> pages{
      {NpcData::NPC_EVENT_STATUS_NOT_ACCEPT, "accpetTaskDialogId"},
      {NpcData::NPC_EVENT_STATUS_NOT_COMPLETE, "undoneTaskDialogId"},
      {NpcData::NPC_EVENT_STATUS_NOT_SUBMIT, "commitTaskDialogId"},
  };
  return pages;
}

// What a page's first answer does.
constexpr int kAnswerAccept = 0;
constexpr int kAnswerComplete = 1;
constexpr int kAnswerNextPage = 2;

// A record's value by property name.
constexpr auto* field = &core::CustomObject::field;

std::string underlined(const std::string& html) { return "<u>" + html + "</u>"; }

// Both ends are excluded: neither a quest nor EVENT_MAX_NUM itself counts as a service.
bool isService(const NpcData::Event& event) {
  return event.EventType > NpcData::EVENT_QUEST && event.EventType < NpcData::EVENT_MAX_NUM;
}

// show lists only quests that pass this test, which is what lets onQuest look up the first page
// with at().
bool hasPages(const NpcData::Event& event) {
  return event.EventType == NpcData::EVENT_QUEST && firstPages().count(event.EventStatus) != 0;
}

}  // namespace

NPCDialog::NPCDialog() { setSpriteInstance("NPCDialog", ASSET); }

platform::DisplayObjectContainerPtr NPCDialog::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void NPCDialog::configBaseUI() {
  TitleWindow::configBaseUI();
  const auto page =
      std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChild("_MessageContainer"));
  if (page) {
    m_description =
        std::dynamic_pointer_cast<platform::TextField>(page->getChildByName("_Description"));
    // Slots count from 1 and the array from 0: "_Next1" is kept at index 0. A missing button
    // leaves its entry null, which the other methods check.
    for (int number = 1; number <= LINK_SLOTS; ++number) {
      auto button = std::dynamic_pointer_cast<platform::Sprite>(
          page->getChildByName("_Next" + std::to_string(number)));
      if (!button) continue;
      button->setButtonMode(true);
      if (const auto text = button->getChildByName("_Content")) {
        if (const auto field = std::dynamic_pointer_cast<platform::TextField>(text)) {
          field->setMouseEnabled(false);
        }
      }
      m_listeners.listen(*button, platform::MouseEvent::CLICK,
                         [this, number](platform::Event&) { onSlot(number); });
      m_slots[static_cast<std::size_t>(number - 1)] = std::move(button);
    }
  }
  if (const auto awards = getChild("_AwardContainer")) awards->setVisible(false);
}

void NPCDialog::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  close();
}

void NPCDialog::setNpcIcon(const std::string& url) {
  // The same address is skipped only if its portrait exists or none is wanted.
  if (url == m_iconUrl && (m_portrait || url.empty())) return;
  m_iconUrl = url;
  if (m_portrait) {
    if (const auto parent = m_portrait->parent()) parent->removeChild(m_portrait);
    m_portrait->destroy();
    m_portrait.reset();
  }
  if (url.empty()) return;
  // The index used below is 1, or 0 when the sprite has no children yet, so it stays within the
  // child list.
  m_portrait = ui::Image::create(url);
  // Under the page and the award page.
  _spriteInstance->addChildAt(m_portrait, std::min(1, _spriteInstance->numChildren()));
}

void NPCDialog::show() {
  hideSlots();
  std::vector<NpcData::EventPtr> quests;
  std::vector<NpcData::EventPtr> services;
  for (const NpcData::EventPtr& event : m_events) {
    if (!event) continue;
    if (isService(*event)) services.push_back(event);
    if (hasPages(*event)) quests.push_back(event);
  }
  // Services keep their slots; quests take the ones before them.
  const std::size_t shownServices = std::min<std::size_t>(services.size(), LINK_SLOTS);
  // Cannot go below zero, since the services were capped first. If LINK_SLOTS were 5, 2 services
  // and 4 quests would show 3 quests in slots 1 to 3 and the services in 4 and 5.
  const std::size_t shownQuests = std::min(quests.size(), LINK_SLOTS - shownServices);
  int number = 1;
  // The empty page marks a quest not yet opened; its first click looks up the page by status.
  for (std::size_t i = 0; i < shownQuests; ++i) setSlot(number++, {quests[i], true, {}});
  describe(m_npcMsg);
  for (std::size_t i = 0; i < shownServices; ++i) setSlot(number++, {services[i], false, {}});
}

platform::SpritePtr NPCDialog::slot(int number) const {
  if (number < 1 || number > LINK_SLOTS) return nullptr;
  return m_slots[static_cast<std::size_t>(number - 1)];
}

void NPCDialog::hideSlots() {
  // Links are emptied along with the buttons, so onSlot ignores a click on a slot that no longer
  // has one.
  m_links.fill(std::nullopt);
  for (const auto& button : m_slots) {
    if (button) button->setVisible(false);
  }
}

// Expects a number from 1 to LINK_SLOTS and does not check it. The link is stored even when the
// button is missing.
void NPCDialog::setSlot(int number, const Link& link) {
  const auto index = static_cast<std::size_t>(number - 1);
  m_links[index] = link;
  const auto& button = m_slots[index];
  if (!button) return;
  const auto text =
      std::dynamic_pointer_cast<platform::TextField>(button->getChildByName("_Content"));
  if (text) {
    // Event names come escaped from the NPC model; page answers are plain text.
    text->setHtmlText(underlined(
        link.page ? platform::escapeHtml(field(QuestType::getQuestDialog(*link.page), "answer1"))
                  : link.event->EventName));
  }
  button->setVisible(true);
}

void NPCDialog::describe(const std::string& text) {
  if (!m_description) return;
  // Name and text are escaped because the field reads the whole as HTML; a "<" in a message would
  // otherwise start a tag.
  m_description->setHtmlText("<font size=\"22\"><b>" + platform::escapeHtml(m_npcName) +
                             "：</b></font><br>" + platform::escapeHtml(text));
}

void NPCDialog::onSlot(int number) {
  const auto& link = m_links[static_cast<std::size_t>(number - 1)];
  if (!link) return;
  if (link->quest) {
    onQuest(*link);
  } else if (const auto callback = m_onFeature) {
    // A copy: the callback may lay the page out again.
    const NpcData::EventPtr event = link->event;
    callback(*event);
  }
}

// Takes the link by value because hideSlots empties m_links, where the caller's reference points.
void NPCDialog::onQuest(Link link) {
  hideSlots();
  const int questId = link.event->Id;
  if (!link.page) {
    const QuestType::Record& quest = QuestType::getQuest(questId);
    // The event's status picks the property that holds the page id: a quest not yet accepted reads
    // "accpetTaskDialogId".
    showPage(link, QuestType::number(quest, firstPages().at(link.event->EventStatus)));
    return;
  }
  const QuestType::Record& page = QuestType::getQuestDialog(*link.page);
  const int answer = QuestType::number(page, "type1");
  if (answer == kAnswerNextPage) {
    // The link keeps its event and only changes page: if page 10 has type1 2 and result1 11, the
    // click shows page 11 and slot 1 takes that page's answer.
    showPage(link, QuestType::number(page, "result1"));
    return;
  }
  // Put back before the callbacks, so a callback that lays the dialog out again is not
  // overwritten; the button itself stays hidden.
  m_links[0] = link;
  // Copies: each callback may release this layout's state.
  if (answer == kAnswerAccept) {
    if (const auto callback = m_onAccept) callback(questId);
  } else if (answer == kAnswerComplete) {
    if (const auto callback = m_onComplete) callback(questId);
  } else {
    // Any other answer type ends the talk.
    close();
  }
}

void NPCDialog::showPage(Link& link, int pageId) {
  link.page = pageId;
  describe(field(QuestType::getQuestDialog(pageId), "text"));
  setSlot(1, link);
}

// Only tells the owner, who does the actual closing; without a callback nothing happens.
void NPCDialog::close() {
  if (const auto callback = m_onClose) callback();
}

}  // namespace town
