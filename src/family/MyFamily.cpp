/*
 * Draws the player's own family from the Family model and passes clicks on to callbacks set from
 * outside. configBaseUI collects the movie's parts, builds the leader panel and both glows and
 * wires the listeners; it has to run before the updates and the leader panel's setters, which use
 * the parts unchecked. updateFamily redraws the family's data, while updateFamilyLevel and
 * updateExp refresh single parts. clear() undoes the wiring, returns the logo to the icon cache
 * and releases the callbacks.
 */
#include "family/MyFamily.h"

#include "core/CustomObject.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/utils/NumberText.h"
#include "family/Family.h"
#include "family/FamilyLevelConfig.h"
#include "family/LeaderChannel.h"
#include "family/MyFamilyLang.h"
#include "items/BoxIconCache.h"
#include "launcher/URI.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/effects/MovieEffect.h"
#include "ui/Image.h"
#include "ui/ProgressBar.h"
#include "ui/SymbolParts.h"

namespace family {

namespace {

// Frame numbers of a tab's movie clip, for an unselected and a selected tab.
constexpr int kNormal = 1;
constexpr int kChosen = 2;
// The panel tabs, in panel order.
constexpr const char* kTabNames[] = {"_BtnNotice", "_BtnEvent", "_BtnChannel"};
// Glows stand this far left of and above the object they light.
constexpr double kGlowLeft = 5;
constexpr double kGlowUp = 3;

std::shared_ptr<shell::MovieEffect> makeGlow(double scaleX, double scaleY) {
  auto glow = shell::MovieEffect::create(shell::MovieEffect::EFFECT_BUTTON);
  // The glow is laid over a button; without this it could take the clicks meant for the button.
  glow->setMouseEnabled(false);
  glow->setMouseChildren(false);
  glow->setScaleX(scaleX);
  glow->setScaleY(scaleY);
  return glow;
}

}  // namespace

std::int64_t MyFamily::levelUpExp(int level) {
  return core::NumberText::readInt(
      core::CustomObject::field(FamilyLevelConfig::getFamilyLevelconfig(level), "levelupexp"));
}

MyFamily::MyFamily() { setSpriteInstance("Win", ASSET); }

MyFamily::~MyFamily() { m_listeners.clear(); }

platform::DisplayObjectContainerPtr MyFamily::content() const {
  // Made on first use and kept, so later calls return the same wrapper.
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void MyFamily::configBaseUI() {
  TitleWindow::configBaseUI();
  m_logo = ui::requirePart<platform::DisplayObjectContainer>(*this, "_McLogo");
  m_logo->removeChild(ui::requirePart(*m_logo, "_place"));
  m_level = ui::requirePart<platform::MovieClip>(*this, "_McLevel");
  m_level->gotoAndStop(1);
  m_exp = ui::requirePart<ui::ProgressBar>(*this, "_ProgressBarExp");
  m_exp->setShowTxt(true);
  m_levelUp = ui::requirePart<platform::InteractiveObject>(*this, "_levelup");
  m_levelUp->setVisible(false);
  onTap(m_levelUp, &m_onLevelUp);

  m_kt.field = ui::requirePart<platform::TextField>(*this, "_TxtKT");
  m_kt.field->setRestrict("0-9");
  m_noticePanel = ui::requirePart<platform::DisplayObjectContainer>(*this, "_mcNotice");
  m_notice.field = ui::requirePart<platform::TextField>(*m_noticePanel, "_TxtNotice");
  m_notice.field->setMaxChars(MAX_NOTICE_CHAR);
  m_noticeButton = ui::requirePart<platform::InteractiveObject>(*m_noticePanel, "_BtnChangeNotice");
  for (EditField* edit : {&m_notice, &m_kt}) {
    // The first tap on a placeholder empties the field for the player's own text.
    m_listeners.listen(*edit->field, platform::FocusEvent::FOCUS_IN, [edit](platform::Event&) {
      // exchange reads and clears the flag in one step, so a second focus leaves the typed text
      // alone until drawField sets the flag again.
      if (!std::exchange(edit->placeholder, false)) return;
      edit->field->setText("");
      edit->field->setTextColor(TEXT_COLOR);
    });
  }
  m_listeners.listen(*m_notice.field, platform::Event::CHANGE,
                     [this](platform::Event&) { setNoticeButton(true); });
  m_listeners.listen(*m_noticeButton, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (const TextCallback callback = m_onChangeNotice) callback(m_notice.field->text());
  });

  m_eventPanel = ui::requirePart<platform::DisplayObjectContainer>(*this, "_mcEvent");
  m_eventPanel->removeChild(ui::requirePart(*m_eventPanel, "_place"));
  m_channel = std::make_shared<LeaderChannel>();
  ui::placeInstead(*this, "_mcLeaderChannel", m_channel->content(), ui::PlaceDepth::Placeholder);
  // The button sits in the leader panel, but its callback receives the text of m_kt, which belongs
  // to this window.
  m_listeners.listen(*ui::requirePart(*m_channel, "_btnkt"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       if (const TextCallback callback = m_onChangeKT) callback(m_kt.field->text());
                     });

  // The Panel values double as indexes into m_tabs and kTabNames, so the enum, the array and the
  // names must keep the same order and number.
  for (int panel = NOTICE; panel <= CHANNEL; ++panel) {
    m_tabs[panel] = ui::requirePart<platform::MovieClip>(*this, kTabNames[panel]);
    m_listeners.listen(*m_tabs[panel], platform::MouseEvent::CLICK,
                       [this, panel](platform::Event&) {
                         if (const Callback call = m_onFamilyEvent; panel == EVENT && call) call();
                         selectPanel(static_cast<Panel>(panel));
                       });
  }
  // Has to follow the loop, because selectPanel touches all three tabs.
  selectPanel(NOTICE);

  const std::pair<const char*, const Callback*> taps[] = {
      {"_BtnExit", &m_onExit}, {"_BtnShop", &m_onShop}, {"_BtnLand", &m_onLand}};
  for (const auto& [name, callback] : taps) onTap(ui::requirePart(*this, name), callback);
  m_windowTabs.bind(*this, m_listeners);

  m_levelUpGlow = makeGlow(1, 1.1);
  m_recruitGlow = makeGlow(1.5, 0.5);
}

// Keeps the address of the callback member, not its value, so a callback set after configBaseUI is
// still found at click time. The member must outlive the listener, which is why the destructor
// clears m_listeners first.
void MyFamily::onTap(const platform::DisplayObjectPtr& target, const Callback* callback) {
  m_listeners.listen(*target, platform::MouseEvent::CLICK, [callback](platform::Event&) {
    // A copy: the callback may drop this window.
    if (const Callback call = *callback) call();
  });
}

// The base handler goes first. The copy keeps the function alive while it runs, as closing may
// clear m_onClose.
void MyFamily::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const Callback callback = m_onClose) callback();
}

// Calls the new callback at once, as a tap on the event tab would, so the events are called up as
// soon as the window is wired. An empty callback is only stored.
void MyFamily::setOnFamilyEvent(Callback callback) {
  m_onFamilyEvent = std::move(callback);
  if (const Callback call = m_onFamilyEvent) call();
}

// These four setters write straight into the leader panel, so m_channel must exist already.
void MyFamily::setOnUplevel(Callback callback) { m_channel->onUplevel = std::move(callback); }
void MyFamily::setOnDissolve(Callback callback) { m_channel->onDissolve = std::move(callback); }
void MyFamily::setOnChangeLogo(Callback callback) { m_channel->onChangeLogo = std::move(callback); }
void MyFamily::setOnChangeName(Callback callback) { m_channel->onChangeName = std::move(callback); }

// Exactly one panel is visible afterwards. With EVENT the tabs stand on frames 1, 2 and 1.
void MyFamily::selectPanel(Panel panel) {
  m_panel = panel;
  m_noticePanel->setVisible(panel == NOTICE);
  m_eventPanel->setVisible(panel == EVENT);
  m_channel->setVisible(panel == CHANNEL);
  for (int tab = NOTICE; tab <= CHANNEL; ++tab) {
    m_tabs[tab]->gotoAndStop(tab == panel ? kChosen : kNormal);
  }
}

void MyFamily::updateFamily() {
  const FamilyPtr own = Family::SelfFamily();
  if (!own) return;
  const bool leader = Family::selfpos() == Family::LEADER;
  m_tabs[CHANNEL]->setMouseEnabled(leader);
  ui::setGreyed(*m_tabs[CHANNEL], !leader);
  updateFamilyLevel(own->Level);
  const auto text = [this](const char* name) {
    return ui::requirePart<platform::TextField>(*this, name);
  };
  text("_TxtName")->setText(own->Name);
  text("_TxtLeader")->setText(own->LeaderName);
  text("_TxtRank")->setText(std::to_string(own->Ranking));
  text("_TxtNum")->setText(std::to_string(own->MemberCount) + "/" +
                           std::to_string(Family::MAX_MEMBER_NUM));
  updateExp(own->exp, levelUpExp(own->Level));
  drawField(m_kt, own->groupId, Family::HasPermissions(Family::MODIFY_GROUP_NUMBER),
            MyFamilyLang::DefaultNoticeGroupnum());
  const bool placard = Family::HasPermissions(Family::POST_PLACARD);
  drawField(m_notice, own->placard, placard, MyFamilyLang::DefaultNotice());
  m_noticeButton->setVisible(placard);
  // The button stays off until the player edits the text, since the CHANGE listener is what turns
  // it on.
  setNoticeButton(false);
  drawLogo(own->symbol);
}

void MyFamily::updateFamilyLevel(int level) { m_level->gotoAndStop(level); }

// An exp of 5 against a threshold of 100 fills the bar to 11 but is written "5/100", and the
// level-up button stays hidden. 100 against 100 shows the button and starts the glow. exp is
// widened to 64 bits for the comparison, so large values compare correctly.
void MyFamily::updateExp(std::uint32_t exp, std::int64_t threshold) {
  m_exp->setTotal(static_cast<double>(threshold));
  m_exp->setPos(exp < MIN_SHOWN_EXP ? MIN_SHOWN_EXP : exp);
  m_exp->setText(std::to_string(exp) + "/" + std::to_string(threshold));
  // A level without a threshold (no row, or 0) has no level-up to offer.
  const bool reached = threshold > 0 && exp >= threshold;
  m_levelUp->setVisible(reached);
  if (!reached) {
    stopGlow(m_levelUpGlow);
    return;
  }
  _spriteInstance->addChild(m_levelUpGlow);
  // A button at 200, 150 puts the glow at 195, 147. Start and end point are the same, so the glow
  // stays in place.
  const platform::Point at{m_levelUp->x() - kGlowLeft, m_levelUp->y() - kGlowUp};
  m_levelUpGlow->play(at, at, -1);
}

void MyFamily::setRecruitShine(bool on) {
  if (!on) {
    stopGlow(m_recruitGlow);
    return;
  }
  const auto tab = ui::requirePart(*this, "_tabRecruit");
  _spriteInstance->addChild(m_recruitGlow);
  const platform::Point at{tab->x() - kGlowLeft, tab->y() - kGlowUp};
  m_recruitGlow->play(at, at, -1);
}

// Also works on a glow that was never shown: without a parent there is nothing to remove.
void MyFamily::stopGlow(const std::shared_ptr<shell::MovieEffect>& glow) {
  glow->stop();
  if (const auto owner = glow->parent()) owner->removeChild(glow);
}

// Three cases: a text is shown as it is, an empty editable field gets the grey placeholder, and an
// empty read-only field stays blank, since the player cannot enter anything there.
void MyFamily::drawField(EditField& edit, const std::string& text, bool editable,
                         const std::string& placeholder) {
  edit.field->setMouseEnabled(editable);
  edit.field->setType(editable ? platform::TextFieldType::Input : platform::TextFieldType::Dynamic);
  edit.placeholder = editable && text.empty();
  edit.field->setText(edit.placeholder ? placeholder : text);
  edit.field->setTextColor(edit.placeholder ? PLACEHOLDER_COLOR : TEXT_COLOR);
}

void MyFamily::setNoticeButton(bool enabled) {
  m_noticeButton->setMouseEnabled(enabled);
  ui::setGreyed(*m_noticeButton, !enabled);
}

// The old picture has to be fetched and returned to the cache before holdPicture replaces it.
// Symbol 7 loads the file 7.jpg below the icon address.
void MyFamily::drawLogo(int symbol) {
  if (const auto old = ui::heldImage(*m_logo)) items::BoxIconCache::putIn(old);
  ui::holdPicture(*m_logo,
                  items::BoxIconCache::getOut(
                      launcher::URI::familyIconUrl() + std::to_string(symbol) + ".jpg", true));
}

// The listeners go first, so that no event reaches the window while its parts are released. The
// null checks let this run on a window whose parts were never collected.
void MyFamily::clear() {
  m_listeners.clear();
  for (const auto& glow : {m_levelUpGlow, m_recruitGlow}) {
    if (!glow) continue;
    stopGlow(glow);
    glow->clear();
  }
  if (m_logo) {
    if (const auto old = ui::heldImage(*m_logo)) items::BoxIconCache::putIn(old);
    ui::holdPicture(*m_logo, nullptr);
  }
  if (m_channel) m_channel->clear();
  m_onClose = nullptr;
  m_onFamilyEvent = nullptr;
  m_onExit = nullptr;
  m_onLand = nullptr;
  m_onShop = nullptr;
  m_onChangeNotice = nullptr;
  m_onChangeKT = nullptr;
  m_onLevelUp = nullptr;
  m_windowTabs.clear();
  baseClear();
}

}  // namespace family
