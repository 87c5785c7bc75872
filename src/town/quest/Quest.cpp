/*
 * Runs the quest log window: two tabs, a quest tree and a detail pane. Choosing a tab asks the
 * owner for a list through a callback, and the owner answers with renderAccepted() or
 * renderAcceptable(), which feed the tree. A quest chosen in the tree comes back through
 * renderDetail(), which reports its id; the pane is filled when showDetail() is called. The label
 * in m_currentLable links these steps, deciding which list is taken and which button is shown.
 * configBaseUI() has to run before lists are drawn, as it creates the tree and the scroll bar.
 */
#include "town/quest/Quest.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextEvent.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"
#include "town/QuestType.h"
#include "town/quest/QuestTree.h"
#include "ui/ScrollBar.h"
#include "ui/TxtComponent.h"

namespace town {

namespace {

// Movie clip frames count from 1, so these are the first and second frames of a tab.
constexpr int kNormalFrame = 1;
constexpr int kSelectedFrame = 2;
// Where the tree stands in the window.
constexpr double kTreeX = 20;
constexpr double kTreeY = 76;

std::string bold(const std::string& text) { return "<b>" + text + "</b>"; }

// The requirement text's links in the link style: #FFF200, underlined, size 12. The names in
// the text are escaped, so every "<a " and "</a>" is markup.
std::string linkStyled(std::string html) {
  static const std::pair<std::string, std::string> styles[] = {
      {"<a ", "<font color=\"#FFF200\" size=\"12\"><u><a "}, {"</a>", "</a></u></font>"}};
  for (const auto& [from, to] : styles) {
    // The search resumes behind the inserted text, because the replacement contains the searched
    // text itself and would otherwise be found forever. A "<a " at position 0 grows from 3 to 38
    // characters, so the next search starts at 38, past the copy at 35.
    for (auto at = html.find(from); at != std::string::npos; at = html.find(from, at + to.size())) {
      html.replace(at, from.size(), to);
    }
  }
  return html;
}

}  // namespace

Quest::Quest() { setSpriteInstance("Quest"); }

// The listeners capture this window, so they are unbound before its members go.
Quest::~Quest() { m_listeners.clear(); }

platform::DisplayObjectContainerPtr Quest::content() const {
  // The width is measured and cut to a whole number at the first call; later calls return the same
  // wrapper.
  if (!m_content) {
    m_content = core::DisplayObjectWrapper::create(
        _spriteInstance, static_cast<int>(_spriteInstance->width()), HEIGHT);
  }
  return m_content;
}

void Quest::configBaseUI() {
  TitleWindow::configBaseUI();
  const std::pair<const char*, void (Quest::*)()> tabs[] = {
      {"_AcceptedBtn", &Quest::openAcceptedLabel}, {"_AcceptableBtn", &Quest::openAcceptableLabel}};
  for (const auto& [name, open] : tabs) {
    const auto tab = std::dynamic_pointer_cast<platform::MovieClip>(getChild(name));
    if (!tab) continue;
    // The accepted tab starts selected to match the initial m_currentLable. The name is turned
    // into a string because comparing two char pointers would compare addresses, not text.
    tab->gotoAndStop(std::string(name) == "_AcceptedBtn" ? kSelectedFrame : kNormalFrame);
    tab->setButtonMode(true);
    m_listeners.listen(*tab, platform::MouseEvent::CLICK,
                       [this, open = open](platform::Event&) { (this->*open)(); });
  }
  if (const auto accept = getChild("_AcceptBtn")) {
    m_listeners.listen(*accept, platform::MouseEvent::CLICK, [this](platform::Event&) {
      // A copy is called, so the function stays alive even if the callback replaces m_onAccept
      // while it runs. The other callbacks of this window are called the same way.
      const auto callback = m_onAccept;
      // The quest id comes from renderDetail() and the NPC id from showDetail(), so both must have
      // run for the same quest before the button is offered.
      callback(m_questId, -1, m_acceptNpcId);
    });
  }
  if (const auto abort = getChild("_AbortBtn")) {
    m_listeners.listen(*abort, platform::MouseEvent::CLICK, [this](platform::Event&) {
      const auto callback = m_onAbort;
      callback(m_questId);
    });
  }
  if (const auto trace = std::dynamic_pointer_cast<platform::Sprite>(getChild("_TraceCheckbox"))) {
    trace->setButtonMode(true);
  }
  // Only the requirement text answers link clicks.
  if (const auto condition = getChild("_ConditionContent")) {
    m_listeners.listen<platform::TextEvent>(*condition, platform::TextEvent::LINK,
                                            [this](platform::TextEvent& event) {
                                              const auto callback = m_onWayFinding;
                                              callback(event.text);
                                            });
  }
  m_tree = std::make_shared<QuestTree>();
  m_tree->setX(kTreeX);
  m_tree->setY(kTreeY);
  _spriteInstance->addChild(m_tree);
  // Both scroll callbacks use m_scrollBar, which is created below, so the tree must not raise them
  // before that.
  m_tree->setOnExtend([this] { refreshScroll(); });
  m_tree->setOnRenderList([this] { refreshScroll(); });
  m_tree->setOnDetail([this](int questId, const TaskData::LogEntry&) { renderDetail(questId); });
  m_scrollBar = ui::ScrollBar::create();
  m_scrollBar->setShowWidth(TREE_WIDTH);
  m_scrollBar->setShowHeight(TREE_HEIGHT);
  // The window starts with an empty pane and both buttons hidden until a quest is shown.
  clearDetail();
}

void Quest::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  const auto callback = m_onClose;
  callback();
}

void Quest::setTip(shell::ITip* tip) {
  if (tip == nullptr) return;
  if (const auto accept = getChild("_AcceptBtn")) tip->addTarget(accept, std::string("接受任务"));
  if (const auto abort = getChild("_AbortBtn")) tip->addTarget(abort, std::string("放弃任务"));
}

void Quest::openAcceptedLabel() { selectTab(_accepted); }
void Quest::openAcceptableLabel() { selectTab(_acceptable); }

void Quest::selectTab(const char* label) {
  if (m_currentLable == label) return;
  // The label changes before the callback runs: an owner that answers at once with the new list
  // would otherwise have it dropped by render().
  m_currentLable = label;
  const bool accepted = m_currentLable == _accepted;
  const std::pair<const char*, bool> frames[] = {{"_AcceptedBtn", accepted},
                                                 {"_AcceptableBtn", !accepted}};
  for (const auto& [name, selected] : frames) {
    if (const auto tab = std::dynamic_pointer_cast<platform::MovieClip>(getChild(name))) {
      tab->gotoAndStop(selected ? kSelectedFrame : kNormalFrame);
    }
  }
  m_scrollBar->setTarget(m_tree);
  const auto callback = accepted ? m_onAccepted : m_onAcceptable;
  callback();
}

void Quest::renderAccepted(const Groups& groups) { render(_accepted, groups); }
void Quest::renderAcceptable(const Groups& groups) { render(_acceptable, groups); }

void Quest::render(const char* label, const Groups& groups) {
  // If the player has moved to the acceptable tab, an accepted list arriving now returns here and
  // leaves pane and tree as they are.
  if (m_currentLable != label) return;
  // Emptied before the tree gets its list, since the tree then chooses a quest and clearing
  // afterwards could wipe that quest's detail.
  clearDetail();
  (m_currentLable == _accepted ? m_acceptedList : m_acceptableList) = groups;
  m_tree->setDataProvider(groups);
}

void Quest::renderDetail(int questId) {
  // Stored before the callback, so an owner reading questId() during it already gets the new
  // quest.
  m_questId = questId;
  const auto callback = m_onDetail;
  callback(questId);
}

void Quest::showDetail(int questId) {
  const QuestType::Record& quest = QuestType::getQuest(questId);
  std::int32_t status = TaskData::getStatus(questId);
  // A quest with no valid status counts as not accepted, so on the acceptable tab it still offers
  // the accept button.
  if (status == TaskData::STATUS_INVALID) status = TaskData::STATUS_NOT_ACCEPT;
  m_acceptNpcId = QuestType::number(quest, "accpetTaskNpcId");
  m_commitNpcId = QuestType::number(quest, "commitTaskNpcId");
  // A field missing from the record reads as empty text.
  const auto field = [&quest](const char* name) {
    const auto found = quest.find(name);
    return found == quest.end() ? std::string() : found->second;
  };
  // The title is set as HTML, so the name is escaped; a "<" in it would otherwise begin a tag.
  setHtml("_Title", bold(Quest_ + platform::escapeHtml(field("name"))));
  setHtml("_Description", field("desc"));
  setHtml("_ConditionTitle", bold(Requirement));
  // The three parts are joined before styling, so a link in any of them gets the link style.
  setHtml("_ConditionContent", linkStyled(TaskData::accpetNpcHTMLTextById(questId) +
                                          TaskData::commitNpcHTMLTextById(questId) + "<br>" +
                                          TaskData::ConditionHTMLTextById(questId)));
  setHtml("_AwardTitle", bold(Award));
  setHtml("_AwardContent", TaskData::getQuestAwardById(questId));
  const bool accepted = m_currentLable == _accepted;
  // Exactly one button is offered. A not accepted quest shows accept on the acceptable tab but
  // abandon on the accepted tab; any other status shows abandon on both.
  const bool acceptable = !accepted && status == TaskData::STATUS_NOT_ACCEPT;
  if (const auto accept = getChild("_AcceptBtn")) accept->setVisible(acceptable);
  if (const auto abort = getChild("_AbortBtn")) abort->setVisible(!acceptable);
}

// Leaves m_questId and the NPC ids unchanged; hiding both buttons is what keeps those old ids from
// being offered for an action.
void Quest::clearDetail() {
  for (const char* name : {"_Title", "_Description", "_ConditionTitle", "_ConditionContent",
                           "_AwardTitle", "_AwardContent"}) {
    setHtml(name, "");
  }
  for (const char* name : {"_AcceptBtn", "_AbortBtn"}) {
    if (const auto button = getChild(name)) button->setVisible(false);
  }
}

void Quest::setHtml(const char* child, const std::string& html) {
  const auto object = getChild(child);
  // The child may be either kind of text object; a missing child or one of another type is
  // skipped.
  if (const auto label = std::dynamic_pointer_cast<ui::TxtComponent>(object)) {
    label->setHtmlText(html);
  } else if (const auto text = std::dynamic_pointer_cast<platform::TextField>(object)) {
    text->setHtmlText(html);
  }
}

void Quest::refreshScroll() {
  // The bar is given the tree's Height(), while the test below uses height(), a different method.
  // The test is strict: a height of 260 keeps the bar hidden, 261 shows it.
  m_scrollBar->setMainHeight(m_tree->Height());
  const bool tall = m_tree->height() > TREE_HEIGHT;
  m_scrollBar->setTarget(m_tree);
  m_scrollBar->setVisible(tall);
}

void Quest::clear() {
  m_listeners.clear();
  // The tree is null if configBaseUI() has not run.
  if (m_tree) m_tree->clear();
  baseClear();
}

}  // namespace town
