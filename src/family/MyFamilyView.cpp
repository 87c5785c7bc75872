/*
 * Runs the own family window: it asks the server for the family, opens the MyFamily layout and
 * turns the layout's callbacks into questions to the player and operations on Family. show() sends
 * the requests and starts loading the assets; either may finish first, and _serverback records
 * that a reply has come. Operation results arrive through listeners added with AddOperatorPatch,
 * which read the code from Family::OPERATOR_RESULT. The layout exists only between open() and
 * clear(), so methods that can run outside that span test m_layout.
 */
#include "family/MyFamilyView.h"

#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "chat/Mod_Friend.h"
#include "chat/friend/FriendListView.h"
#include "commerce/FamilyShopView.h"
#include "core/CustomObject.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "core/utils/NumberText.h"
#include "family/Family.h"
#include "family/FamilyConfig.h"
#include "family/FamilyEnum.h"
#include "family/FamilyEventView.h"
#include "family/FamilyKTView.h"
#include "family/FamilyLang.h"
#include "family/FamilyMember.h"
#include "family/FamilyNameView.h"
#include "family/FamilyPersonView.h"
#include "family/FamilyRecruitView.h"
#include "family/FamilySignSelectView.h"
#include "family/MyFamily.h"
#include "family/MyFamilyViewLang.h"
#include "familywar/CliffordView.h"
#include "familywar/DonateView.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/HtmlEscape.h"
#include "role/OtherRoleDetailInfoView.h"
#include "role/RoleDetailInfoView.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "town/map/TownMapView.h"

namespace family {

namespace {

// The results on which the player is no longer in the family the window shows.
bool closesWindow(int code) {
  return code == FamilyEnum::FAMILY_DIMISS_SUCCESS || code == FamilyEnum::FAMILY_LEAVE_SUCCESS ||
         code == FamilyEnum::FAMILY_FIRED;
}

}  // namespace

MyFamilyView::MyFamilyView() = default;
MyFamilyView::~MyFamilyView() = default;

void MyFamilyView::settle(const std::string& className, core::View* view, core::Controller* ctrl,
                          core::Data* data, core::SuperBase* base) {
  SubView::settle(className, view, ctrl, data, base);
  // m_onResult is made last, so a value here means that all four listeners exist; a second settle
  // must not replace them or register again.
  if (m_onResult) return;
  // Made here, where the view is owned: the listeners hold it weakly.
  m_onDetailBack = core::DataListener(
      platform::whileAlive(this, [](MyFamilyView& self) { self.onDetailBack(); }));
  m_onLevelUp = core::DataListener(
      platform::whileAlive(this, [](MyFamilyView& self) { self.callBackLevelUp(); }));
  m_onLogoBack =
      core::DataListener(platform::whileAlive(this, [](MyFamilyView& self) { self.onLogoBack(); }));
  m_onResult =
      core::DataListener(platform::whileAlive(this, [](MyFamilyView& self) { self.onResult(); }));
  Family::AddOperatorPatch(m_onResult);
}

void MyFamilyView::show() {
  // A window already on stage is only redrawn from the model, without new requests.
  if (inStage()) {
    update();
    return;
  }
  // Reset before the requests go out, so that the reset cannot wipe out the mark of a reply.
  _serverback = false;
  const std::string& own = _data->player()->roleInfo.familyid;
  // Both requests share one listener: the first reply already marks the data as there, and the
  // second draws again.
  Family::Detail(own, m_onDetailBack);
  Family::RequestMemberList(own, m_onDetailBack);
  loadAssets(
      MyFamily::ASSET, [this] { open(); }, MyFamilyViewLang::LoadAssets());
}

void MyFamilyView::open() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<MyFamily>();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnExit([this] { onExit(); });
    m_layout->setOnLand([this] { onLand(); });
    m_layout->setOnShop([this] { onShop(); });
    m_layout->setOnChangeNotice([this](const std::string& text) { onChangeNotice(text); });
    m_layout->setOnLevelUp([this] { onUplevel(); });
    m_layout->setOnUplevel([this] { onUplevel(); });
    m_layout->setOnDissolve([this] { onDissolve(); });
    // This setter calls onFamilyEvent immediately. m_layout is already set by then, so
    // addFamilyEvent can place its content.
    m_layout->setOnFamilyEvent([this] { onFamilyEvent(); });
    m_layout->setOnChangeName([this] { onChangeName(); });
    m_layout->setOnChangeKT([this](const std::string&) { onChangeKT(); });
    m_layout->setOnChangeLogo([this] { onChangeLogo(); });
    m_layout->tabs().openWindows(*_view);
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  m_layout->setRecruitShine(_recruitShine);
  // If no reply has come yet, the window opens without data and onDetailBack fills it later.
  if (_serverback) m_layout->updateFamily();
}

void MyFamilyView::onDetailBack() {
  _serverback = true;
  if (m_layout) m_layout->updateFamily();
}

void MyFamilyView::update() {
  if (m_layout) m_layout->updateFamily();
}

void MyFamilyView::close() {
  leaveWindowLayer();
  clear();
}

void MyFamilyView::clear() {
  // The picker of the own family's logo goes with the window; the creation window's stays.
  if (const auto picker = _view->familysign(); m_layout && !picker->viewCreate) picker->close();
  dropLayout(m_layout);
}

// Not tied to a request of this window: being fired by someone else closes it too.
void MyFamilyView::onResult() {
  if (closesWindow(Family::OPERATOR_RESULT())) close();
}

void MyFamilyView::onDonate() { _view->donate()->show(); }

void MyFamilyView::onClifford() { _view->clifford()->show(); }

void MyFamilyView::onRecruit() { _view->familyRecruit()->show(); }

void MyFamilyView::onShop() { _view->familyshop()->show(); }

void MyFamilyView::onFamilyEvent() { _view->familyEvent()->show(); }

void MyFamilyView::onLand() {
  const auto player = _ctrl->playerCtrl();
  const std::int64_t city = player->familyCityId();
  // -1: the player detail has not named the family city yet.
  if (city < 0 || city == player->townId()) return;
  _view->townMap()->gotoTownAtId(static_cast<int>(city), false);
}

// A leader is stopped with a tip. For others nothing closes here: FAMILY_LEAVE_SUCCESS later
// reaches onResult, which closes the window.
void MyFamilyView::onExit() {
  if (Family::isLeader()) {
    _view->showTip(MyFamilyViewLang::LeaderLimitLeave());
    return;
  }
  _view->alert()->ask(MyFamilyViewLang::Exit(), [] { Family::Exit(); });
}

void MyFamilyView::onChangeNotice(const std::string& text) {
  // The text is captured by value, because the answer can come after this call has returned.
  _view->alert()->ask(MyFamilyViewLang::ModifyNotice(), [text] { Family::ModifyPlacard(text); });
}

void MyFamilyView::onUplevel() {
  // The listener goes in before the request, so that the answer finds it. callBackLevelUp takes it
  // out again.
  Family::AddOperatorPatch(m_onLevelUp);
  Family::LevelUp();
}

// Codes from FAMILY_LEVELUP_SUCCESS to FAMILY_LEVELUP_FAIL count as the answer, so no other
// operation's code may lie between them in the enum. A result outside the range leaves the
// listener waiting. A refusal removes the listener too, but redraws nothing.
void MyFamilyView::callBackLevelUp() {
  const int code = Family::OPERATOR_RESULT();
  if (code < FamilyEnum::FAMILY_LEVELUP_SUCCESS || code > FamilyEnum::FAMILY_LEVELUP_FAIL) return;
  Family::CancelOperatorPatch(m_onLevelUp);
  const FamilyPtr own = Family::SelfFamily();
  if (code != FamilyEnum::FAMILY_LEVELUP_SUCCESS || !m_layout || !own) return;
  m_layout->updateFamilyLevel(own->Level);
  m_layout->updateExp(own->exp, MyFamily::levelUpExp(own->Level));
}

// Once the player agrees, the window closes right after sending, without waiting for the result.
// whileAlive drops the answer if the view is gone by then.
void MyFamilyView::onDissolve() {
  _view->alert()->ask(MyFamilyViewLang::Dissolve(),
                      platform::whileAlive(this, [](MyFamilyView& self) {
                        Family::Dismiss();
                        self.close();
                      }));
}

void MyFamilyView::onChangeName() { _view->familyName()->switchSelf(); }

// The group number changes only through its dialog; the field's text is not sent.
void MyFamilyView::onChangeKT() { _view->familyKT()->show(); }

// The picker opens in its own frame, beside this window, and its choice comes back here.
void MyFamilyView::onChangeLogo() {
  const auto picker = _view->familysign();
  // False marks the picker as opened from this window; clear() tests it before closing the picker.
  picker->viewCreate = false;
  picker->bShowBg = true;
  picker->show();
}

// The checks run in order: family and permission, then the price, then the player's consent. With
// a logocost of 50 the question names 50, and only Yes registers m_onLogoBack and sends the
// change.
void MyFamilyView::onSelect(int logo) {
  // The picker has done its part whatever follows.
  _view->familysign()->close();
  if (!Family::SelfFamily() || !Family::HasPermissions(Family::REFUSE_CHANGELOGO)) {
    _view->showTip(FamilyLang::NO_PERMISSION());
    return;
  }
  const std::int32_t cost = core::NumberText::readInt(
      core::CustomObject::field(FamilyConfig::getFamilyconfig(0), "logocost"));
  if (!_view->ingotEnough(cost)) return;
  _view->alert()->confirmYesOrNo(
      core::Lang::sprintf(FamilyLang::RELOGO_SURE(), cost), "", "",
      platform::whileAlive(this, [logo](MyFamilyView& self, unsigned button) {
        if (button != shell::AlertButtonType::Yes) return;
        Family::AddOperatorPatch(self.m_onLogoBack);
        Family::ChangeSign(logo);
      }));
}

// Uses the same range test as callBackLevelUp: an avatar result, successful or not, takes the
// listener out.
void MyFamilyView::onLogoBack() {
  const int code = Family::OPERATOR_RESULT();
  if (code < FamilyEnum::FAMILY_AVATAR_SUCCESS || code > FamilyEnum::FAMILY_AVATAR_SAME) return;
  Family::CancelOperatorPatch(m_onLogoBack);
}

// The offline test comes first. The player's own entry then opens the own detail window, and
// lookup serves the other members.
void MyFamilyView::onLookUp(const FamilyMember& member) {
  if (!member.online()) {
    _view->showTip(MyFamilyViewLang::Tip(), MyFamilyViewLang::PalyerNoLine());
    return;
  }
  if (member.guid == _ctrl->playerCtrl()->playerId()) {
    _view->roleDetailInfo()->show();
    return;
  }
  _view->otherRoleDetailInfo()->lookup(member.guid);
}

void MyFamilyView::onAddFriend(const FamilyMember& member) {
  _view->friendList()->requestAddFriend(member.guid, chat::Mod_Friend::EM_RELATION_FRIEND);
}

// operation is a plain function taking a GUID, so one question flow serves four orders. The GUID
// is copied, because the member reference may no longer be valid when the player answers.
void MyFamilyView::askAbout(const std::string& text, const FamilyMember& member,
                            void (*operation)(const std::string& guid)) {
  // The message box shows HTML: the name goes in escaped.
  _view->alert()->ask(core::Lang::sprintf(text, platform::escapeHtml(member.name)),
                      [operation, guid = member.guid] { operation(guid); });
}

void MyFamilyView::onBecomeLeader(const FamilyMember& member) {
  askAbout(MyFamilyViewLang::BecomeLeader(), member, &Family::Transfer);
}

void MyFamilyView::onBecomeElders(const FamilyMember& member) {
  askAbout(MyFamilyViewLang::BecomeElders(), member, &Family::Appoint_Elder);
}

void MyFamilyView::onBecomeMember(const FamilyMember& member) {
  askAbout(MyFamilyViewLang::BecomeMember(), member, &Family::Depose_Elder);
}

void MyFamilyView::onDrivenOut(const FamilyMember& member) {
  askAbout(MyFamilyViewLang::DrivenOut(), member, &Family::Fire);
}

// Remembered even without a layout; open() applies it to the next one.
void MyFamilyView::setRecruitShine(bool on) {
  _recruitShine = on;
  if (m_layout) m_layout->setRecruitShine(on);
}

// Content that comes while no layout exists is not added.
void MyFamilyView::addFamilyEvent(const platform::DisplayObjectPtr& content) {
  if (m_layout) m_layout->eventLayer()->addChild(content);
}

}  // namespace family

namespace core {

std::shared_ptr<family::MyFamilyView> View::myFamily() {
  return createObject<family::MyFamilyView>();
}

}  // namespace core
