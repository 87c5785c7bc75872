/*
 * Shows a filtered, paged list of mails and turns clicks into callbacks for its owner.
 * updateMailList() stores the full list and render() passes the mails of the current tab to the
 * grid, so a tab click needs no new list. The rows that the grid asks for are also kept in m_rows,
 * and ticking, unticking and deleting work on those. Listeners and the row factory hold `this`, so
 * clear() drops the listeners first, then the rows, the grid's content and the callbacks.
 */
#include "chat/mail/Mail.h"

#include "chat/mail/MailBox.h"
#include "chat/mail/MailData.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/utils/FilterUtils.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageGrid.h"
#include "ui/CheckBox.h"

namespace chat {

namespace {

struct Tab {
  const char* name;
  int type;
  const char* label;
};
constexpr Tab kTabs[] = {{"_btnAll", MailData::MAIL_TYPE_ALL, "全部"},
                         {"_btnSys", MailData::MAIL_TYPE_SYS, "系统"},
                         {"_btnPlayer", MailData::MAIL_TYPE_PLAYER, "玩家"},
                         {"_btnWar", MailData::MAIL_TYPE_WAR, "可执行"}};

}  // namespace

Mail::Mail() : m_type(MailData::MAIL_TYPE_ALL) { setSpriteInstance("Win", ASSET); }

Mail::~Mail() { m_listeners.clear(); }

platform::DisplayObjectContainerPtr Mail::content() const {
  // Made on the first request and then reused, so each later call returns the same wrapper.
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void Mail::configBaseUI() {
  TitleWindow::configBaseUI();
  onButton("_BtnWrite", &m_onWrite);
  onButton("_BtnDeleteAll", &m_onDeleteAll);
  if (const auto button = getChild("_BtnDelete")) {
    m_listeners.listen(*button, platform::MouseEvent::CLICK,
                       [this](platform::Event&) { deleteTicked(); });
  }
  m_checkAll = std::dynamic_pointer_cast<ui::CheckBox>(getChild("_CheckBox"));
  if (m_checkAll) {
    m_listeners.listen(*m_checkAll, platform::MouseEvent::CLICK,
                       [this](platform::Event&) { tickPage(); });
  }
  for (const Tab& tab : kTabs) bindTab(tab.name, tab.type, tab.label);

  double x = 0;
  double y = 0;
  // The placeholder only marks where the list goes: its position is taken over and it leaves the
  // sprite. Without it the grid sits at 0, 0.
  if (const auto first = getChild("_Item0")) {
    x = first->x();
    y = first->y();
    _spriteInstance->removeChild(first);
  }
  m_grid = shell::PageGrid::create(1, ROWS, 0, 0);
  m_grid->setX(x);
  m_grid->setY(y);
  m_grid->setShowPageBtnLayer(true);
  m_grid->setNewItemFunction([this] {
    auto row = std::make_shared<MailBox>();
    row->setOnRead([this](const MailInfoPtr& mail) {
      if (const MailCallback callback = m_onRead) callback(mail);
    });
    // The window keeps its own reference to each row, because clearTicks(), tickPage() and
    // deleteTicked() walk the rows without going through the grid.
    m_rows.push_back(row);
    return row;
  });
  m_grid->setOnPageChange([this] { clearTicks(); });
  _spriteInstance->addChild(m_grid);
  lightTabs();
}

// Takes the address of the callback member, not its value, so a click sees what is set at that
// moment: a callback set after this call works, and an empty one does nothing. The member must
// outlive the listener.
void Mail::onButton(const char* name, const Callback* callback) {
  const auto button = getChild(name);
  if (!button) return;
  m_listeners.listen(*button, platform::MouseEvent::CLICK, [callback](platform::Event&) {
    if (const Callback call = *callback) call();
  });
}

void Mail::bindTab(const char* name, int type, const char* label) {
  const auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChild(name));
  if (!clip) return;
  const auto light = clip->getChildByName("_McLight");
  if (const auto text =
          std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("_txt"))) {
    text->setText(label);
    text->setMouseEnabled(false);
  }
  if (const auto sprite = std::dynamic_pointer_cast<platform::Sprite>(clip)) {
    sprite->setButtonMode(true);
  }
  // Stored even when the highlight is null; lightTabs() checks for that.
  m_lights.emplace_back(type, light);
  m_listeners.listen(*clip, platform::MouseEvent::CLICK, [this, type](platform::Event&) {
    // The type must change before render(), which both filters and lights the tabs by m_type.
    m_type = type;
    render();
  });
  if (!light) return;
  m_listeners.listen(*clip, platform::MouseEvent::ROLL_OVER,
                     [light](platform::Event&) { light->setVisible(true); });
  // The selected tab stays lit when the pointer leaves it. With m_type at 1, leaving the "_btnSys"
  // tab keeps its light on, while leaving "_btnPlayer" (type 0) turns that one off.
  m_listeners.listen(*clip, platform::MouseEvent::ROLL_OUT,
                     [this, light, type](platform::Event&) { light->setVisible(type == m_type); });
}

void Mail::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback may release this layout.
  if (const Callback callback = m_onClose) callback();
}

void Mail::updateMailList(const std::vector<MailInfoPtr>& list) {
  m_list = list;
  render();
}

// Rebuilds the view from m_list and m_type. For mails of types 0, 1 and 1, the filter 1 hands the
// grid two mails and MAIL_TYPE_ALL hands it all three, in list order. Needs m_grid, so
// configBaseUI() must have run.
void Mail::render() {
  lightTabs();
  std::vector<shell::PageGrid::Datum> data;
  for (const MailInfoPtr& mail : m_list) {
    if (m_type == MailData::MAIL_TYPE_ALL || mail->type() == m_type) data.push_back(mail);
  }
  m_grid->setDataProvide(std::move(data));
  clearTicks();
  if (!m_checkAll) return;
  // Judged by the whole list, not the filtered one: a tab without mails leaves the tick-all box
  // enabled as long as another type has some.
  const bool enabled = !m_list.empty();
  m_checkAll->setMouseEnabled(enabled);
  m_checkAll->setFilters(enabled ? std::vector<platform::BitmapFilterPtr>{}
                                 : core::FilterUtils::grayFilterArr());
}

void Mail::lightTabs() {
  for (const auto& [type, light] : m_lights) {
    if (light) light->setVisible(type == m_type);
  }
}

void Mail::clearTicks() {
  for (const auto& row : m_rows) row->setChecked(false);
  if (m_checkAll) m_checkAll->setChecked(false);
}

// Reached only from the listener that configBaseUI() adds when the box exists, so m_checkAll needs
// no check here.
void Mail::tickPage() {
  const bool on = m_checkAll->checked();
  for (const auto& row : m_rows) row->setChecked(on);
}

void Mail::deleteTicked() {
  std::vector<MailInfoPtr> ticked;
  for (const auto& row : m_rows) {
    // tickPage() ticks rows without a mail too, so these must be skipped. With three mails on a
    // page of four rows, tick-all yields three entries and no null.
    if (row->checked() && row->mail()) ticked.push_back(row->mail());
  }
  if (const MailsCallback callback = m_onDelete) callback(ticked);
}

void Mail::clear() {
  m_listeners.clear();
  for (const auto& row : m_rows) row->clear();
  m_rows.clear();
  if (m_grid) m_grid->clear();
  m_onClose = nullptr;
  m_onWrite = nullptr;
  m_onRead = nullptr;
  m_onDelete = nullptr;
  m_onDeleteAll = nullptr;
  baseClear();
}

}  // namespace chat
